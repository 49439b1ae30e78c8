/*
 * Turns a font's name, style and height into a cairo scaled font with fixed metrics, and measures
 * text with it. The FontInstance constructor asks faceFor, which looks in a process-wide cache and
 * on a miss calls resolve; that queries a private fontconfig configuration through match and hands
 * the chosen file to cairo. makeScaled then builds the font at its pixel size, from which the cell
 * height and baseline follow. textWidth and penStops both work on that scaled font and must agree
 * on where a text ends. toUtf8 stands apart and needs no font.
 */
#include "Fonts.h"

#include "CanvasLog.h"

#include <canvas/CanvasE.h>

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <tuple>

namespace canvas {

namespace {

// A face and its design ascent and descent per pixel of character height.
struct Face {
    // The cache in faceFor holds this reference and does not release it; a scaled font takes a
    // reference of its own.
    cairo_font_face_t* face;
    double ascent;
    double descent;
};

// The caller owns the result and must destroy it. Metrics hinting is the one setting that varies:
// off to read design values, on for real text so that advances are whole pixels.
cairo_font_options_t* fontOptions(cairo_hint_metrics_t metrics)
{
    // Set explicitly, so the machine's fontconfig rendering settings change nothing.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, metrics);
    cairo_font_options_set_subpixel_order(options, CAIRO_SUBPIXEL_ORDER_RGB);
    return options;
}

// The caller owns the scaled font. On failure the face is left alone, so whoever holds it must
// still release it.
cairo_scaled_font_t* makeScaled(cairo_font_face_t* face, double size, cairo_hint_metrics_t metrics)
{
    cairo_matrix_t fontMatrix, identity;
    cairo_matrix_init_scale(&fontMatrix, size, size);
    cairo_matrix_init_identity(&identity);
    cairo_font_options_t* options = fontOptions(metrics);
    cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &fontMatrix, &identity, options);
    cairo_font_options_destroy(options);
    // Cairo reports failure through an error object, not a null pointer, so the status has to be
    // asked. The message is copied before that object is destroyed.
    if (cairo_scaled_font_status(scaled) != CAIRO_STATUS_SUCCESS) {
        std::string why = cairo_status_to_string(cairo_scaled_font_status(scaled));
        cairo_scaled_font_destroy(scaled);
        throw CanvasE("Font cannot be prepared: " + why);
    }
    return scaled;
}

// The library's own fontconfig configuration: the system font folders and nothing of the
// machine's or the user's rules, so a name gets the same face everywhere. (It also keeps clear of
// the system configuration's parser, which leaks in fontconfig 2.14.)
FcConfig* fontConfig()
{
    // Built on first use, once even when several threads arrive together. A failure is kept too,
    // as null, and is not tried again.
    static FcConfig* config = [] {
        FcConfig* c = FcConfigCreate();
        const char* xml = "<?xml version=\"1.0\"?><fontconfig>"
                          "<dir>/usr/share/fonts</dir><dir>/usr/local/share/fonts</dir>"
                          "<cachedir>/var/cache/fontconfig</cachedir></fontconfig>";
        // Loading the XML only names the folders; FcConfigBuildFonts is what scans them. If either
        // step fails there is no usable configuration, and match then returns null.
        if (c && (!FcConfigParseAndLoadFromMemory(c, reinterpret_cast<const FcChar8*>(xml), FcFalse) ||
                  !FcConfigBuildFonts(c))) {
            FcConfigDestroy(c);
            c = nullptr;
        }
        return c;
    }();
    return config;
}

// A font can carry several family names, for instance in different languages, so each index is
// tried until fontconfig reports no more. Case is ignored.
bool hasFamily(FcPattern* font, const std::string& name)
{
    FcChar8* family;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        if (FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8*>(name.c_str())) == 0)
            return true;
    return false;
}

// Returns the closest installed font, which may be of quite another family, so the caller must
// check the name with hasFamily. The caller owns the pattern; null means no configuration or no
// font at all.
FcPattern* match(const std::string& name, bool bold, bool italic)
{
    FcConfig* config = fontConfig();
    if (!config)
        return nullptr;
    FcPattern* request = FcPatternCreate();
    FcPatternAddString(request, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(request, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(request, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // FcFontMatch expects a request that has been through both substitutions, so they must come
    // first.
    FcConfigSubstitute(config, request, FcMatchPattern);
    FcDefaultSubstitute(request);
    FcResult result;
    FcPattern* found = FcFontMatch(config, request, &result);
    FcPatternDestroy(request);
    return found;
}

Face resolve(const std::string& name, bool bold, bool italic)
{
    // A name that is not installed gets the default face (or, without it, the fallback face), not
    // whatever fontconfig ranks first.
    FcPattern* found = match(name, bold, italic);
    for (const char* stand : {TFont::DefaultName, TFont::FallbackName}) {
        if (!found || hasFamily(found, name) || hasFamily(found, stand))
            break;
        if (FcPattern* fallback = match(stand, bold, italic)) {
            if (hasFamily(fallback, stand)) {
                FcPatternDestroy(found);
                found = fallback;
                break;
            }
            FcPatternDestroy(fallback);
        }
    }
    // The string belongs to the found pattern, so that pattern must live until the path has been
    // added to the new one.
    FcChar8* file = nullptr;
    if (!found || FcPatternGetString(found, FC_FILE, 0, &file) != FcResultMatch) {
        if (found)
            FcPatternDestroy(found);
        throw CanvasE("No font is installed for \"" + name + "\"");
    }
    // Only the file and the synthetic styles go on: the machine's hinting settings stay out.
    FcPattern* exact = FcPatternCreate();
    FcPatternAddString(exact, FC_FILE, file);
    // A collection file holds several faces and the index picks one; 0 is right for a file with a
    // single face.
    int index = 0;
    FcPatternGetInteger(found, FC_INDEX, 0, &index);
    FcPatternAddInteger(exact, FC_INDEX, index);
    // Where a family lacks a bold or italic face, fontconfig asks for a synthetic one through
    // these two values. Without them such text would come out regular and upright.
    FcBool embolden;
    if (FcPatternGetBool(found, FC_EMBOLDEN, 0, &embolden) == FcResultMatch)
        FcPatternAddBool(exact, FC_EMBOLDEN, embolden);
    FcMatrix* slant;
    if (FcPatternGetMatrix(found, FC_MATRIX, 0, &slant) == FcResultMatch)
        FcPatternAddMatrix(exact, FC_MATRIX, slant);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(exact);
    FcPatternDestroy(exact);
    FcPatternDestroy(found);
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        throw CanvasE("Font \"" + name + "\" cannot be opened");
    }
    // Unhinted extents are the design values, linear in the size.
    cairo_scaled_font_t* unit;
    // Nothing else owns the face yet, so a throw here must release it first.
    try {
        unit = makeScaled(face, 1.0, CAIRO_HINT_METRICS_OFF);
    } catch (...) {
        cairo_font_face_destroy(face);
        throw;
    }
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(unit, &extents);
    cairo_scaled_font_destroy(unit);
    double ascent = extents.ascent > 0 ? extents.ascent : 0.8;
    double descent = extents.descent > 0 ? extents.descent : 0.2;
    return {face, ascent, descent};
}

// Faces live as long as the process; fontconfig is asked once per name and style.
Face faceFor(const std::string& name, bool bold, bool italic)
{
    static std::mutex mutex;
    static std::map<std::tuple<std::string, bool, bool>, Face> faces;
    // Held through resolve as well, so two threads cannot resolve the same key twice.
    std::lock_guard<std::mutex> lock(mutex);
    auto key = std::make_tuple(name, bold, italic);
    auto found = faces.find(key);
    if (found != faces.end())
        return found->second;
    // If this throws, nothing is stored and the next request for the name tries again.
    Face face = resolve(name, bold, italic);
    faces.emplace(key, face);
    return face;
}

}  // namespace

// A negative height is the character height itself; a positive one is the whole cell, so it is
// divided by ascent plus descent. With 0.9 and 0.3, a height of 24 gives 24 / 1.2 = 20 pixels, a
// cell of 24 and a baseline at 18. Zero takes the default size in points, converted at the font's
// resolution.
FontInstance::FontInstance(const TFont& f)
{
    Face face = faceFor(f.Name, f.Style.Contains(fsBold), f.Style.Contains(fsItalic));
    int ppi = f.PixelsPerInch > 0 ? f.PixelsPerInch : 96;
    double pixels;
    if (f.Height() < 0)
        pixels = -static_cast<double>(f.Height());
    else if (f.Height() > 0)
        pixels = f.Height() / (face.ascent + face.descent);
    else
        pixels = mulDiv(TFont::DefaultSize, std::min(ppi, 1 << 20), 72);
    // The cell and baseline below use the clamped size, so an oversized request gets a cell
    // smaller than it asked for. With the same 0.9 and 0.3, a height of 3000 gives 2500, clamped
    // to 1024, and a cell of 1229.
    emPixels = std::clamp(pixels, 1.0, MaxFontPixels);
    font = makeScaled(face.face, emPixels, CAIRO_HINT_METRICS_ON);
    cell = std::max(1, static_cast<int>(std::lround((face.ascent + face.descent) * emPixels)));
    base = static_cast<int>(std::lround(face.ascent * emPixels));
}

FontInstance::~FontInstance()
{
    cairo_scaled_font_destroy(font);
}

// Uses the pen's advance, not the inked box, so trailing spaces count. A negative advance reads as
// 0.
int FontInstance::textWidth(const std::string& utf8) const
{
    logging::measured(utf8.size());
    if (utf8.empty())
        return 0;
    cairo_text_extents_t extents;
    cairo_scaled_font_text_extents(font, utf8.c_str(), &extents);
    double width = std::lround(extents.x_advance);
    return static_cast<int>(std::clamp(width, 0.0, 2147483647.0));
}

// An empty text still gets its end stop, at byte 0 and x 0, so an empty result is left to mean
// that no stops can be given.
std::vector<PenStop> FontInstance::penStops(const std::string& utf8) const
{
    logging::measured(utf8.size());
    if (utf8.empty())
        return {PenStop{}};
    // Cairo takes the length as an int.
    if (utf8.size() > static_cast<std::size_t>(INT32_MAX))
        return {};
    cairo_glyph_t* glyphs = nullptr;
    int glyphCount = 0;
    cairo_text_cluster_t* clusters = nullptr;
    int clusterCount = 0;
    cairo_text_cluster_flags_t flags{};
    std::vector<PenStop> stops;
    const cairo_status_t status =
        cairo_scaled_font_text_to_glyphs(font, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glyphs, &glyphCount,
                                         &clusters, &clusterCount, &flags);
    // A ligature or right-to-left run would break the rule that each stop starts one character and
    // x follows byte order, so such text gets no stops.
    if (status == CAIRO_STATUS_SUCCESS && glyphCount > 0 && clusterCount == glyphCount &&
        (flags & CAIRO_TEXT_CLUSTER_FLAG_BACKWARD) == 0) {
        std::size_t byte = 0;
        // Equal totals do not prove one glyph per cluster, so each is checked; an early exit
        // leaves too few stops and the list is cleared below. For "aé" the stops fall at bytes 0
        // and 1, and the end stop at 3.
        for (int i = 0; i < clusterCount && clusters[i].num_glyphs == 1; ++i) {
            stops.push_back({byte, glyphs[i].x});
            byte += static_cast<std::size_t>(clusters[i].num_bytes);
        }
        // The end as textWidth takes it: the last glyph's place plus its own advance.
        cairo_glyph_t last = glyphs[glyphCount - 1];
        const double lastX = last.x;
        last.x = 0;
        last.y = 0;
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(font, &last, 1, &extents);
        if (stops.size() == static_cast<std::size_t>(glyphCount) && byte == utf8.size())
            stops.push_back({byte, lastX + extents.x_advance});
        else
            stops.clear();
    }
    // Both calls accept null, so this also serves the path where the layout failed.
    cairo_glyph_free(glyphs);
    cairo_text_cluster_free(clusters);
    return stops;
}

// Each position is judged by itself, so one text may mix both encodings. A lone E9 becomes C3 A9,
// while the pair C3 A9 is copied unchanged.
std::string toUtf8(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = byte(i);
        // The lead byte sets the length; 0 marks bytes that cannot start a sequence. C0 and C1 are
        // left out because they could only start overlong forms, and F5 upwards because they would
        // pass U+10FFFF.
        std::size_t length = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3
                                        : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (byte(i + k) & 0xC0) == 0x80;
        // No overlong forms, surrogates or code points above U+10FFFF.
        if (valid && length == 3)
            valid = !(c == 0xE0 && byte(i + 1) < 0xA0) && !(c == 0xED && byte(i + 1) >= 0xA0);
        if (valid && length == 4)
            valid = !(c == 0xF0 && byte(i + 1) < 0x90) && !(c == 0xF4 && byte(i + 1) >= 0x90);
        if (valid) {
            out.append(text, i, length);
            i += length;
        } else {
            // Only bytes from 80 upwards get here, so two output bytes always suffice. Moving on
            // by a single byte lets the next one start a valid sequence of its own.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
            ++i;
        }
    }
    return out;
}

}  // namespace canvas
