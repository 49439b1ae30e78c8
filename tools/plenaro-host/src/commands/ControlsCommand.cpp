#include "ControlsCommand.h"

#include "shared/CommandArgs.h"
#include "shared/TreeFrame.h"

#include <basetools/AtomicFile.h>
#include <qbcomponents/Dialogs.h>
#include <qbcomponents/EditWSubmit.h>
#include <qbcomponents/Forms.h>
#include <qbcomponents/OglPanel.h>
#include <qbcomponents/SyntheticInput.h>
#include <qbcomponents/ToolBoxPanel.h>

#include <gtk/gtk.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kMargin = 4;
constexpr int kEditWidth = 200;

std::string fileName(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string frameLine(int width, int height, int objects)
{
    return std::to_string(width) + "x" + std::to_string(height) + ", " + std::to_string(objects) +
           (objects == 1 ? " object" : " objects");
}

// Runs the main loop until nothing is pending, with a round trip to the X server between rounds.
void settle()
{
    for (int round = 0; round < 3; ++round) {
        gdk_display_sync(gdk_display_get_default());
        while (gtk_events_pending())
            gtk_main_iteration_do(FALSE);
    }
}

// Paints the window anew and runs the main loop until that frame is drawn; false when none came
// within ten seconds (the window is not shown).
bool drawFrame(GtkWidget* window)
{
    struct Wait {
        bool ticked = false;
        bool late = false;
    } wait;
    settle();
    gtk_widget_queue_draw(window);
    const guint tick = gtk_widget_add_tick_callback(
        window,
        [](GtkWidget*, GdkFrameClock*, gpointer data) -> gboolean {
            static_cast<Wait*>(data)->ticked = true;
            return G_SOURCE_REMOVE;
        },
        &wait, nullptr);
    const guint timer = g_timeout_add_seconds(
        10,
        [](gpointer data) -> gboolean {
            static_cast<Wait*>(data)->late = true;
            return G_SOURCE_REMOVE;
        },
        &wait);
    // The frame's painting runs in the same round of the loop as its tick.
    while (!wait.ticked && !wait.late)
        gtk_main_iteration_do(TRUE);
    if (!wait.late)
        g_source_remove(timer);
    if (!wait.ticked)
        gtk_widget_remove_tick_callback(window, tick);
    settle();
    return wait.ticked;
}

// What the screen shows where the program's windows are.
void writeScreenshot(const std::string& path, std::ostream& out)
{
    GdkRectangle all{0, 0, 0, 0};
    GList* windows = gtk_window_list_toplevels();
    for (GList* l = windows; l != nullptr; l = l->next) {
        GtkWidget* w = GTK_WIDGET(l->data);
        if (!gtk_widget_get_mapped(w) || gtk_window_get_window_type(GTK_WINDOW(w)) != GTK_WINDOW_TOPLEVEL)
            continue;
        GdkRectangle r{};
        gdk_window_get_frame_extents(gtk_widget_get_window(w), &r);
        gdk_rectangle_union(&all, &r, &all);
    }
    g_list_free(windows);
    GdkWindow* root = gdk_get_default_root_window();
    all.width = std::min(all.x + all.width, gdk_window_get_width(root)) - std::max(all.x, 0);
    all.height = std::min(all.y + all.height, gdk_window_get_height(root)) - std::max(all.y, 0);
    all.x = std::max(all.x, 0);
    all.y = std::max(all.y, 0);
    if (all.width < 1 || all.height < 1)
        throw std::runtime_error("no window is on the screen to take a screenshot of");
    GdkPixbuf* shot = gdk_pixbuf_get_from_window(root, all.x, all.y, all.width, all.height);
    if (shot == nullptr)
        throw std::runtime_error("the screen could not be read back");
    // Made in memory and handed to the system's one file writer, which refuses a target that is no
    // regular file and keeps the old file when the write fails (FileWriteE).
    GError* error = nullptr;
    gchar* png = nullptr;
    gsize size = 0;
    const bool made = gdk_pixbuf_save_to_buffer(shot, &png, &size, "png", &error, nullptr);
    g_object_unref(shot);
    if (!made) {
        const std::string why = error != nullptr ? error->message : "unknown error";
        g_clear_error(&error);
        throw std::runtime_error("the screenshot \"" + path + "\" could not be written: " + why);
    }
    const std::unique_ptr<gchar, decltype(&g_free)> owned(png, &g_free);
    writeFileAtomically(path, std::string_view(png, size));
    out << "wrote " << path << " (" << all.width << "x" << all.height << ")\n";
}

// The host's window: a tool box titled "View" over its top panel (the frame size in a submit edit
// box), its small panel (the file), its big panel (the file, the frame size and the object count)
// and its bottom panel (the OpenGL panel showing the tree's frame).
class ControlsWindow {
public:
    ControlsWindow(const ControlsOptions& options, TreeFrame& tree, std::ostream& out)
        : tree_(tree), out_(out), form_(std::make_unique<qbc::TForm>(nullptr))
    {
        form_->SetCaption("plenaro-host controls");
        form_->SetOnClose([](qbc::TObject*) { gtk_main_quit(); });
        box_ = new TToolBoxPanel(form_.get());
        box_->SetParent(form_.get());
        box_->SetToolBoxTitle("View");

        top_ = new qbc::TPanel(form_.get());
        top_->SetParent(form_.get());
        edit_ = new TEditWSubmit(form_.get());
        edit_->SetParent(top_);
        edit_->SetLeft(kMargin);
        edit_->SetTop(kMargin);
        edit_->SetText(std::to_string(options.width) + "x" + std::to_string(options.height));
        edit_->SetOnSubmit([this](qbc::TObject*) { submitted(); });
        top_->SetHeight(edit_->Height() + 2 * kMargin);

        small_ = new qbc::TPanel(form_.get());
        small_->SetParent(form_.get());
        auto* file = line(small_, fileName(options.in), kMargin);
        small_->SetHeight(file->Height() + 2 * kMargin);

        big_ = new qbc::TPanel(form_.get());
        big_->SetParent(form_.get());
        auto* bigFile = line(big_, fileName(options.in), kMargin);
        frameLabel_ = line(big_, frameLine(options.width, options.height, tree.objectCount()), bigFile->Top() + bigFile->Height() + 2);
        big_->SetHeight(frameLabel_->Top() + frameLabel_->Height() + kMargin);

        bottom_ = new TOglPanel(form_.get());
        bottom_->SetParent(form_.get());
        bottom_->SetHeight(options.height);
        bottom_->SetOnPaint([this](qbc::TObject*) {
            tree_.draw();
            ++paints;
        });
        bottom_->SetFrameSource([this] {
            const HostWindow& w = tree_.window();
            return TOglFrame{w.shownFrame().data(), w.shownWidth(), w.shownHeight()};
        });

        box_->SetTopPanel(top_);
        box_->SetSmallPanel(small_);
        box_->SetBigPanel(big_);
        box_->SetBottomPanel(bottom_);
        box_->SetWidth(options.width);
        fitEdit();
        // A click on the header lays the column out again; the form follows once it is done.
        box_->SetOnResize([this](qbc::TObject*) { fitFormLater(); });
        box_->SetExtended(options.extended);
        fitForm();
    }

    ~ControlsWindow()
    {
        if (fitSource_ != 0)
            g_source_remove(fitSource_);
    }

    GtkWidget* window() const { return form_->Widget(); }
    void show() { form_->Show(); }

    // Types the text and Enter into the edit box, as the keyboard would.
    void type(const std::string& text)
    {
        qbc::SendFocusChange(window(), true);
        edit_->SetFocus();
        edit_->SelectAll();
        for (char c : text)
            qbc::SendKeyStroke(window(), gdk_unicode_to_keyval(static_cast<unsigned char>(c)));
        qbc::SendKeyStroke(window(), GDK_KEY_Return);
    }

    int paints = 0;

private:
    qbc::TLabel* line(qbc::TPanel* panel, const std::string& text, int top)
    {
        auto* label = new qbc::TLabel(form_.get());
        label->SetParent(panel);
        label->SetCaption(text);
        label->SetLeft(kMargin);
        label->SetTop(top);
        return label;
    }

    void submitted()
    {
        const std::string text = edit_->Text();
        out_ << "submitted: " << text << std::endl;
        int width = 0, height = 0;
        // A bad size ends in the edit box's error box with this message.
        args::size(text, width, height);
        tree_.resize(width, height);
        box_->SetWidth(width);
        fitEdit();
        bottom_->SetHeight(height);
        frameLabel_->SetCaption(frameLine(width, height, tree_.objectCount()));
        fitForm();
        // The OpenGL panel never asks for a paint itself; its user does.
        gtk_widget_queue_draw(bottom_->Widget());
    }

    void fitEdit() { edit_->SetWidth(std::max(1, std::min(kEditWidth, box_->Width() - 2 * kMargin))); }

    void fitForm()
    {
        form_->SetWidth(box_->Width());
        form_->SetHeight(std::max(bottom_->Top() + bottom_->Height(), box_->Height()));
    }

    void fitFormLater()
    {
        if (fitSource_ != 0)
            return;
        fitSource_ = g_idle_add(
            [](gpointer data) -> gboolean {
                auto* self = static_cast<ControlsWindow*>(data);
                self->fitSource_ = 0;
                self->fitForm();
                return G_SOURCE_REMOVE;
            },
            this);
    }

    TreeFrame& tree_;
    std::ostream& out_;
    std::unique_ptr<qbc::TForm> form_;
    TToolBoxPanel* box_ = nullptr;
    qbc::TPanel* top_ = nullptr;
    TEditWSubmit* edit_ = nullptr;
    qbc::TPanel* small_ = nullptr;
    qbc::TPanel* big_ = nullptr;
    qbc::TLabel* frameLabel_ = nullptr;
    TOglPanel* bottom_ = nullptr;
    guint fitSource_ = 0;
};

// Every shown window has drawn its latest state.
void drawAll()
{
    GList* windows = gtk_window_list_toplevels();
    std::vector<GtkWidget*> shown;
    for (GList* l = windows; l != nullptr; l = l->next) {
        if (gtk_widget_get_mapped(GTK_WIDGET(l->data)))
            shown.push_back(GTK_WIDGET(g_object_ref(l->data)));
    }
    g_list_free(windows);
    for (GtkWidget* w : shown) {
        drawFrame(w);
        g_object_unref(w);
    }
}

// Forgets the message observer however the command ends.
struct ObserverGuard {
    ~ObserverGuard() { qbc::SetOnMessageDlg(nullptr); }
};

} // namespace

ControlsOptions parseControlsArgs(const std::vector<std::string>& words)
{
    ControlsOptions options;
    bool haveTree = false;
    args::read(words,
               {.options = {args::value("--size", [&](const std::string& v) { args::size(v, options.width, options.height); }),
                            args::flag("--extended", options.extended),
                            args::value("--type",
                                        [&](const std::string& v) {
                                            options.type = true;
                                            options.text = v;
                                        }),
                            args::value("--screenshot",
                                        [&](const std::string& v) {
                                            options.screenshot = v;
                                            if (options.screenshot.empty())
                                                throw CommandLineError("--screenshot needs a file name");
                                        })},
                .word = [&](const std::string& word) {
                    if (haveTree)
                        return false;
                    options.in = word;
                    haveTree = true;
                    return true;
                },
                .unknownOption = args::naming("controls has no option \"", "\""),
                .extraWord = args::naming("controls takes one entity-tree file, not also \"", "\"")});
    if (!haveTree)
        options.in = std::string(PLENARO_EXAMPLES_DIR) + "/box.xml";
    return options;
}

int runControls(const ControlsOptions& options, const HostRun& host)
{
    std::ostream& out = host.out;
    // The host's OpenGL is its off-screen EGL context; GDK's own (GLX, probed when the display
    // opens) is never used and would load a second driver into the process (one the leak
    // checker's tracer has crashed on at exit).
    g_setenv("GDK_GL", "disable", FALSE);
    if (!gtk_init_check(nullptr, nullptr)) {
        host.err << "plenaro-host: controls needs a display, and none could be opened (is DISPLAY set?)\n";
        return 1;
    }
    TreeFrame tree(options.in, options.width, options.height);
    ObserverGuard guard;
    qbc::SetOnMessageDlg([&out](const std::string& message, qbc::TMsgDlgType) { out << "error box: " << message << std::endl; });
    ControlsWindow controls(options, tree, out);
    controls.show();
    // The first paint comes with the first frame the window draws.
    for (int frames = 0; frames < 3 && controls.paints == 0; ++frames) {
        if (!drawFrame(controls.window()))
            throw std::runtime_error("the window was never drawn");
    }
    if (options.type)
        controls.type(options.text);
    if (options.screenshot.empty()) {
        gtk_main();
        return 0;
    }
    drawAll();
    writeScreenshot(options.screenshot, out);
    return 0;
}
