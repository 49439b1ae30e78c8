/*
 * Collects what canvases draw while a CanvasLogging lives, and replays a collected log to find
 * texts that are crossed, clipped, covered or cut without need. The hooks append to shared logs
 * under one mutex; a canvas has one live log at a time, while a second list keeps the logs of
 * earlier sizes and of canvases that are gone. The replay tracks the texts, lines and pictures
 * still standing after each call and follows a copy into the log of its source. It takes no lock,
 * so a log must not still be growing when it is judged.
 */
#include "CanvasLog.h"

#include <canvas/CanvasE.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace canvas::logging {

// Switched under the logs' mutex, but active() reads it without the lock, which keeps the test
// cheap for canvases when no logging runs.
std::atomic<bool> on{false};

namespace {

std::atomic<std::size_t> bytesMeasured{0};

// `live` finds the log a canvas is writing now, by an address that is used as a key and not
// followed. `all` shares ownership, so a log outlasts its canvas.
struct Logs {
    std::mutex mutex;
    std::map<const TCanvas*, std::shared_ptr<CanvasLog>> live;
    std::vector<std::shared_ptr<const CanvasLog>> all;
};

Logs& logs()
{
    static Logs l;
    return l;
}

// The canvas's log for its bitmap's present size; the caller holds the lock.
CanvasLog& logOf(Logs& l, const TCanvas* canvas, int width, int height)
{
    std::shared_ptr<CanvasLog>& log = l.live[canvas];
    // A new size starts a new log, because positions are judged against the bitmap's edges. Going
    // from 100x50 to 200x50 and back leaves three logs, not two.
    if (!log || log->width != width || log->height != height) {
        log = std::make_shared<CanvasLog>();
        log->width = width;
        log->height = height;
        l.all.push_back(log);
    }
    return *log;
}

}  // namespace

void add(const TCanvas* canvas, int width, int height, LoggedOp op)
{
    Logs& l = logs();
    std::lock_guard<std::mutex> lock(l.mutex);
    logOf(l, canvas, width, height).ops.push_back(std::move(op));
}

void addCopy(const TCanvas* canvas, int width, int height, CanvasOp op, const TCanvas* source, const TRect& from,
             const TRect& to)
{
    Logs& l = logs();
    std::lock_guard<std::mutex> lock(l.mutex);
    LoggedOp logged;
    logged.op = std::move(op);
    logged.opaque = true;
    logged.from = from;
    logged.to = to;
    // The copy remembers how many calls the source had made so far, so that later drawing on the
    // source does not appear in it. A source without a log leaves `source` null, which the replay
    // takes for a plain picture.
    auto found = l.live.find(source);
    if (found != l.live.end() && found->second) {
        logged.source = found->second;
        logged.sourceOps = found->second->ops.size();
    }
    // Appended after the source's count is taken: when a canvas copies from itself, the count
    // leaves out this very copy, and the replay's recursion comes to an end.
    logOf(l, canvas, width, height).ops.push_back(std::move(logged));
}

void addCut(const TCanvas* canvas, int width, int height, CutText cut)
{
    Logs& l = logs();
    std::lock_guard<std::mutex> lock(l.mutex);
    logOf(l, canvas, width, height).cuts.push_back(std::move(cut));
}

void measured(std::size_t bytes)
{
    if (active())
        bytesMeasured.fetch_add(bytes, std::memory_order_relaxed);
}

void forget(const TCanvas* canvas)
{
    Logs& l = logs();
    std::lock_guard<std::mutex> lock(l.mutex);
    // Without this, a new canvas at the same address and of the same size would continue the old
    // one's log.
    l.live.erase(canvas);
}

}  // namespace canvas::logging

CanvasLogging::CanvasLogging()
{
    using namespace canvas::logging;
    Logs& l = canvas::logging::logs();
    std::lock_guard<std::mutex> lock(l.mutex);
    // Thrown from the constructor, so no destructor runs for the refused object and the logging
    // already under way keeps its logs.
    if (on.load())
        throw CanvasE("Canvas logging is already running");
    // The hooks that add calls do not test the flag themselves, so one that passed active() just
    // before the last logging ended may have left entries behind.
    l.live.clear();
    l.all.clear();
    bytesMeasured.store(0);
    on.store(true);
}

CanvasLogging::~CanvasLogging()
{
    using namespace canvas::logging;
    Logs& l = canvas::logging::logs();
    std::lock_guard<std::mutex> lock(l.mutex);
    on.store(false);
    l.live.clear();
    l.all.clear();
}

std::vector<std::shared_ptr<const CanvasLog>> CanvasLogging::logs() const
{
    canvas::logging::Logs& l = canvas::logging::logs();
    std::lock_guard<std::mutex> lock(l.mutex);
    // The list is a copy, but the logs in it are shared and go on growing while canvases draw.
    return l.all;
}

std::size_t CanvasLogging::textBytesMeasured() const
{
    return canvas::logging::bytesMeasured.load();
}

namespace {

bool empty(const TRect& r)
{
    return r.Right <= r.Left || r.Bottom <= r.Top;
}

// Rectangles that merely touch do not cross: (0,0)-(10,10) and (10,0)-(20,10) have no pixel in
// common.
bool crosses(const TRect& a, const TRect& b)
{
    return !empty(a) && !empty(b) && a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool inside(const TRect& inner, const TRect& outer)
{
    return inner.Left >= outer.Left && inner.Right <= outer.Right && inner.Top >= outer.Top &&
           inner.Bottom <= outer.Bottom;
}

// Rectangles that do not meet give one with its edges the wrong way round, which empty()
// recognises.
TRect intersection(const TRect& a, const TRect& b)
{
    return TRect(std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                 std::min(a.Bottom, b.Bottom));
}

std::string boxText(const TRect& r)
{
    return "(" + std::to_string(r.Left) + "," + std::to_string(r.Top) + ")-(" + std::to_string(r.Right) + "," +
           std::to_string(r.Bottom) + ")";
}

// `r` of the copied rectangle `from` where it lands on `to` (scaled as the copy scales).
TRect mapped(const TRect& r, const TRect& from, const TRect& to)
{
    // Takes an edge from the source range to the target range: 25 in 0 to 100, copied onto 50 to
    // 250, becomes 50 + 25 * 200 / 100 = 100. A source range of no width gives the target's start,
    // avoiding a division by zero.
    auto map = [](int v, int f0, int f1, int t0, int t1) {
        if (f1 == f0)
            return t0;
        return static_cast<int>(std::lround(t0 + (static_cast<double>(v) - f0) * (t1 - t0) / (f1 - f0)));
    };
    int l = map(r.Left, from.Left, from.Right, to.Left, to.Right);
    int rr = map(r.Right, from.Left, from.Right, to.Left, to.Right);
    int t = map(r.Top, from.Top, from.Bottom, to.Top, to.Bottom);
    int b = map(r.Bottom, from.Top, from.Bottom, to.Top, to.Bottom);
    // A mirrored copy swaps the edges, so they are put back in order.
    return TRect(std::min(l, rr), std::min(t, b), std::max(l, rr), std::max(t, b));
}

TRect normalised(const TRect& r)
{
    return TRect(std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                 std::max(r.Top, r.Bottom));
}

// The pixels a horizontal or vertical line covers, its end pixel left out; empty for any other line.
TRect linePixels(TPoint a, TPoint b, int penWidth)
{
    // Spreads the pen's width around the line: width 3 gives -1 and covers the row before, the row
    // itself and the one after; width 1 gives 0 and covers the row alone.
    const int w = std::max(1, penWidth), lo = -w / 2;
    // Drawn leftwards from x 10 to x 4, the line covers 5 to 10: the start pixel is in, the end
    // pixel is not, hence the added ones.
    if (a.Y == b.Y && a.X != b.X)
        return b.X > a.X ? TRect(a.X, a.Y + lo, b.X, a.Y + lo + w) : TRect(b.X + 1, a.Y + lo, a.X + 1, a.Y + lo + w);
    if (a.X == b.X && a.Y != b.Y)
        return b.Y > a.Y ? TRect(a.X + lo, a.Y, a.X + lo + w, b.Y) : TRect(a.X + lo, b.Y + 1, a.X + lo + w, a.Y + 1);
    return TRect();
}

// A text that no fill or copy has wholly covered so far in the replay.
struct Live {
    PlacedText text;
    bool opaque = false;
    // The texts of one copy met on their own bitmap.
    int copy = -1;
    // A text cut with an ellipsis on this bitmap: where its cell starts and how wide it was whole.
    int cellLeft = 0;
    // Stays -1 for a text that was not cut, which keeps it out of the final check.
    int wholeWidth = -1;
};

bool sideBySide(const TRect& a, const TRect& b)
{
    return a.Top < b.Bottom && b.Top < a.Bottom;
}

// Where the free space right of `t` ends: the nearest text or picture beside it, or the bitmap's edge.
int freeUpTo(const Live& t, const std::vector<Live>& texts, const std::vector<TRect>& pictures, int edge)
{
    // Things that begin left of the text's right edge are ignored, even if they overlap it. With
    // the edge at 300, a text ending at 80 and a neighbour starting at 120, the result is 120.
    int limit = edge;
    for (const Live& other : texts)
        if (&other != &t && sideBySide(other.text.box, t.text.box) && other.text.box.Left >= t.text.box.Right)
            limit = std::min(limit, other.text.box.Left);
    for (const TRect& picture : pictures)
        if (sideBySide(picture, t.text.box) && picture.Left >= t.text.box.Right)
            limit = std::min(limit, picture.Left);
    return limit;
}

// What a replay yields. `placed` keeps each text as it was drawn, and later fills take nothing out
// of it. Cut faults are held apart so that they can be returned alone.
struct Walk {
    std::vector<PlacedText> placed;
    std::vector<std::string> faults;
    std::vector<std::string> cutFaults;
};

// Replays the first `count` calls of a log in order. With `judge` off it just gathers the placed
// texts, as needed for the source of a copy, whose texts are judged on the bitmap they land on.
void walk(const CanvasLog& log, std::size_t count, bool judge, Walk& out)
{
    const TRect bitmap(0, 0, log.width, log.height);
    std::vector<Live> texts;
    std::vector<TRect> lines;
    std::vector<TRect> pictures;
    std::map<std::string, int> cuts;
    // Cuts are matched by text, so if the same text was cut twice, the later width counts for
    // both.
    for (const CutText& cut : log.cuts)
        cuts[cut.text] = cut.wholeWidth;
    // Drops what lies wholly under the fill. Something covered in part stays and can still be
    // reported as crossed.
    auto erase = [&](const TRect& fill) {
        std::erase_if(texts, [&](const Live& t) { return inside(t.text.box, fill); });
        std::erase_if(lines, [&](const TRect& l) { return inside(l, fill); });
        std::erase_if(pictures, [&](const TRect& p) { return inside(p, fill); });
    };
    auto lineDrawn = [&](const TRect& line) {
        // Slanted lines arrive here as empty rectangles and are neither judged nor remembered.
        if (empty(line))
            return;
        if (judge)
            for (const Live& t : texts)
                if (crosses(line, t.text.box))
                    out.faults.push_back("a line at " + boxText(line) + " crosses \"" + t.text.text + "\" at " +
                                         boxText(t.text.box));
        lines.push_back(line);
    };
    auto textDrawn = [&](Live t) {
        if (empty(t.text.box))
            return;
        if (judge) {
            if (!inside(t.text.box, bitmap))
                out.faults.push_back("\"" + t.text.text + "\" at " + boxText(t.text.box) + " leaves the " +
                                     std::to_string(log.width) + "x" + std::to_string(log.height) + " bitmap");
            for (const Live& other : texts) {
                if (t.copy >= 0 && t.copy == other.copy)
                    continue;
                // The same text in the same box is a repaint, not a collision.
                if (other.text.text == t.text.text && other.text.box == t.text.box)
                    continue;
                if (crosses(other.text.box, t.text.box))
                    out.faults.push_back("\"" + t.text.text + "\" at " + boxText(t.text.box) + " crosses \"" +
                                         other.text.text + "\" at " + boxText(other.text.box));
            }
            // An opaque text paints over the line beneath it, so a line drawn earlier is a fault
            // for transparent texts alone.
            if (!t.opaque)
                for (const TRect& line : lines)
                    if (crosses(line, t.text.box))
                        out.faults.push_back("\"" + t.text.text + "\" at " + boxText(t.text.box) +
                                             " is drawn across a line at " + boxText(line));
        }
        out.placed.push_back(t.text);
        texts.push_back(std::move(t));
    };

    const std::size_t n = std::min(count, log.ops.size());
    for (std::size_t i = 0; i < n; ++i) {
        const LoggedOp& logged = log.ops[i];
        const CanvasOp& op = logged.op;
        switch (op.kind) {
        case CanvasOp::TextOut:
        case CanvasOp::TextRect: {
            TRect box = logged.ink;
            // The first two points of a clipped text are the corners of its clip; the last one is
            // where the text starts.
            if (op.kind == CanvasOp::TextRect && op.points.size() >= 2) {
                const TRect clip = normalised(TRect(op.points[0], op.points[1]));
                if (logged.opaque)
                    erase(clip);
                if (judge && !empty(box) && !inside(box, clip))
                    out.faults.push_back("\"" + op.text + "\" at " + boxText(box) + " is cut by its clip " +
                                         boxText(clip));
                // From here on the visible part counts, so hidden ink cannot collide with its
                // neighbours.
                box = intersection(box, clip);
            } else if (logged.opaque) {
                erase(logged.cell);
            }
            Live drawn{PlacedText{op.text, box, -1}, logged.opaque, -1};
            if (auto cut = cuts.find(op.text); cut != cuts.end() && !op.points.empty()) {
                drawn.cellLeft = op.points.back().X;
                drawn.wholeWidth = cut->second;
            }
            textDrawn(std::move(drawn));
            break;
        }
        case CanvasOp::LineTo:
            if (logged.penShown && op.points.size() >= 2)
                lineDrawn(linePixels(op.points[0], op.points[1], op.penWidth));
            break;
        case CanvasOp::Rectangle:
        case CanvasOp::FillRect: {
            if (op.points.size() < 2)
                break;
            const TRect r = normalised(TRect(op.points[0], op.points[1]));
            // The fill must come before the outline: the frame lines lie inside the rectangle and
            // would be erased with the rest.
            if (logged.opaque)
                erase(r);
            if (op.kind == CanvasOp::Rectangle && logged.penShown && !empty(r)) {
                const int w = std::max(1, op.penWidth);
                lineDrawn(TRect(r.Left, r.Top, r.Right, r.Top + w));
                lineDrawn(TRect(r.Left, r.Bottom - w, r.Right, r.Bottom));
                lineDrawn(TRect(r.Left, r.Top, r.Left + w, r.Bottom));
                lineDrawn(TRect(r.Right - w, r.Top, r.Right, r.Bottom));
            }
            break;
        }
        case CanvasOp::Draw: {
            const TRect to = normalised(logged.to);
            // A picture (a bitmap that wrote no text while logging: a logo, a rendered view) laid
            // over a text drawn before hides it, in whole or in part. A drawing's own bitmap may
            // take the place of what stood there; its texts are judged where they land.
            if (judge && !logged.source)
                for (const Live& t : texts)
                    if (crosses(t.text.box, to))
                        out.faults.push_back("\"" + t.text.text + "\" at " + boxText(t.text.box) +
                                             " is covered by a picture copied to " + boxText(to));
            // Done after the check above, which would otherwise miss the texts that the picture
            // covers completely.
            erase(to);
            pictures.push_back(to);
            if (!logged.source)
                break;
            Walk inner;
            // Replays the source as it stood at the moment of the copy, without judging it there.
            walk(*logged.source, logged.sourceOps, false, inner);
            const TRect from = normalised(logged.from);
            for (const PlacedText& t : inner.placed) {
                const TRect shown = intersection(t.box, from);
                if (empty(shown))
                    continue;
                if (judge && !inside(t.box, from))
                    out.faults.push_back("\"" + t.text + "\" is cut where its bitmap is copied from " +
                                         boxText(from));
                // The unordered rectangles are passed on so that a mirrored copy maps mirrored.
                // The call's index marks the texts that came together, which are then not compared
                // with each other.
                textDrawn(Live{PlacedText{t.text, mapped(shown, logged.from, logged.to), static_cast<int>(i)}, true,
                               static_cast<int>(i)});
            }
            break;
        }
        default:
            break;
        }
    }
    if (!judge)
        return;
    // Checked after the last call, because what limits a text on its right may be drawn later than
    // the text itself.
    for (const Live& t : texts) {
        if (t.wholeWidth < 0)
            continue;
        const int limit = freeUpTo(t, texts, pictures, log.width);
        // A cell starting at 10 with a whole width of 90 ends at 100: with free space up to 120
        // the cut was needless, with 95 it was not. The sum is made in long long so that it cannot
        // overflow.
        if (static_cast<long long>(t.cellLeft) + t.wholeWidth <= limit)
            out.cutFaults.push_back("\"" + t.text.text + "\" at " + boxText(t.text.box) + " is cut, but its whole " +
                                    std::to_string(t.wholeWidth) + " pixels fit the free space up to x " +
                                    std::to_string(limit));
    }
}

}  // namespace

std::vector<std::string> textLayoutFaults(const CanvasLog& log)
{
    Walk w;
    walk(log, log.ops.size(), true, w);
    w.faults.insert(w.faults.end(), w.cutFaults.begin(), w.cutFaults.end());
    return w.faults;
}

std::vector<std::string> cutTextFaults(const CanvasLog& log)
{
    Walk w;
    // Judging must be on, although the other faults are dropped, because the replay returns before
    // the cut check without it.
    walk(log, log.ops.size(), true, w);
    return w.cutFaults;
}

std::vector<PlacedText> placedTexts(const CanvasLog& log)
{
    Walk w;
    walk(log, log.ops.size(), false, w);
    return w.placed;
}
