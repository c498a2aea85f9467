/*
 * Turns parsed nodes back into SVG text, checks them beforehand and has librsvg and Cairo draw
 * them into an image. CheckSvg and ToXml work on the same trees, while RenderSvg takes finished
 * XML and adds the outer `<svg>` element itself. The C resources are held by owners that release
 * them on every way out, including exceptions.
 */
#include "tools/bake/Svg.h"

#include <librsvg/rsvg.h>

#include <cstring>
#include <set>

#include "engine/data/Words.h"
#include "tools/bake/Failure.h"

namespace bake {
namespace {

using engine::DataNode;
using Names = std::set<std::string_view>;

bool IsSvgElement(std::string_view name) {
    // The set holds views, so the words behind them have to live as long as it does. Static locals
    // are initialised once, even when several threads arrive together.
    static const auto kWords = engine::SplitWords(
        "circle clipPath defs desc ellipse filter g image line linearGradient marker mask path pattern polygon "
        "polyline radialGradient rect stop style svg symbol text title tspan use feBlend feColorMatrix "
        "feComponentTransfer feComposite feConvolveMatrix feDiffuseLighting feDisplacementMap feDistantLight "
        "feDropShadow feFlood feFuncA feFuncB feFuncG feFuncR feGaussianBlur feImage feMerge feMergeNode "
        "feMorphology feOffset fePointLight feSpecularLighting feSpotLight feTile feTurbulence");
    static const Names kElements(kWords.begin(), kWords.end());
    return kElements.contains(name);
}

// The collected names are views into the nodes, which must therefore stay unchanged while the set
// is in use.
void CollectIds(std::span<const DataNode> elements, Names& ids) {
    for (const DataNode& element : elements) {
        if (const std::string* id = element.Find("id")) ids.insert(*id);
        CollectIds(element.children, ids);
    }
}

// Finds the id that an attribute points to: `#glow` in an href gives `glow`, and `url(#sky)` in
// any attribute gives `sky`. An empty result means there is no reference to check.
std::string_view ReferencedId(const engine::DataAttribute& attribute) {
    constexpr std::string_view kOpening = "url(#";
    std::string_view value = attribute.value;
    // The test of the ending accepts both `href` and `xlink:href`.
    if (attribute.name.ends_with("href") && value.starts_with('#')) return value.substr(1);
    const size_t start = value.find(kOpening);
    if (start == value.npos) return {};
    value.remove_prefix(start + kOpening.size());
    return value.substr(0, value.find(')'));
}

void CheckElements(std::span<const DataNode> elements, const Names& ids) {
    for (const DataNode& element : elements) {
        if (!IsSvgElement(element.name)) {
            throw Failure(element, fmt::format("<{}> is neither an SVG element nor a macro", element.name));
        }
        for (const engine::DataAttribute& attribute : element.attributes) {
            const std::string_view id = ReferencedId(attribute);
            if (!id.empty() && !ids.contains(id)) throw Failure(element, fmt::format("nothing has the id '{}'", id));
        }
        CheckElements(element.children, ids);
    }
}

void AppendXml(std::span<const DataNode> elements, std::string& xml) {
    for (const DataNode& element : elements) {
        xml += '<' + element.name;
        for (const auto& [name, value] : element.attributes) xml += fmt::format(" {}=\"{}\"", name, EscapeXml(value));
        xml += '>' + EscapeXml(element.text);
        AppendXml(element.children, xml);
        xml += "</" + element.name + '>';
    }
}

/// Cairo leaves each pixel as one premultiplied ARGB word.
Pixel FromCairo(Pixel drawn) {
    uint32_t word = 0;
    // Cairo stores the word in the byte order of the machine, so it is read whole and split by
    // shifts. This relies on a Pixel being four bytes.
    std::memcpy(&word, &drawn, sizeof word);
    const uint32_t alpha = word >> 24;
    // Without this the division below would be by zero; a fully transparent pixel has no colour to
    // recover.
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        // Undoes the premultiplication: 64 under an alpha of 128 gives (64 * 255 + 64) / 128 =
        // 128. Adding half of alpha rounds to the nearest value, and the limit keeps the result
        // within a byte.
        return static_cast<uint8_t>(std::min((((word >> shift) & 0xff) * 255 + alpha / 2) / alpha, 255u));
    };
    return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

// Ties a C resource to its release function. A unique_ptr does not call that function for null, so
// a failed creation can be wrapped and tested afterwards.
template <class T, class Release>
auto Own(T* resource, Release release) {
    return std::unique_ptr<T, Release>(resource, release);
}

[[noreturn]] void Throw(GError* error) {
    // The exception copies the message before the temporary owner frees the error.
    throw std::runtime_error(error ? Own(error, g_error_free)->message : "the picture cannot be drawn");
}

}  // namespace

std::string EscapeXml(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        if (letter == '&' || letter == '<' || letter == '>' || letter == '"') {
            // Numeric references need no table of names: `<` becomes `&#60;`. Single quotes can
            // stay, because AppendXml puts attribute values in double quotes.
            escaped += fmt::format("&#{};", static_cast<int>(letter));
        } else {
            escaped += letter;
        }
    }
    return escaped;
}

std::string ToXml(std::span<const DataNode> elements) {
    std::string xml;
    AppendXml(elements, xml);
    return xml;
}

// Only `elements` are checked; `shared` just lends its ids. That is why a sheet's shared part
// needs a call of its own.
void CheckSvg(std::span<const DataNode> elements, std::span<const DataNode> shared) {
    Names ids;
    CollectIds(elements, ids);
    CollectIds(shared, ids);
    CheckElements(elements, ids);
}

Image RenderSvg(std::string_view content, const ViewBox& view, int width, int height) {
    // The view is stretched to fill the image exactly. Both sides are rounded separately, so 10 x
    // 3 units at density 0.5 become 5 x 2 pixels; keeping the ratio would leave a strip empty.
    const std::string document = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" height="{}" )"
        R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
        width, height, view.left, view.top, view.width, view.height, content);
    // Stays null until a call fails, so the same variable serves both loading and drawing.
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(document.data());
    const auto svg = Own(rsvg_handle_new_from_data(bytes, document.size(), &error), g_object_unref);
    if (!svg) Throw(error);

    Image image(width, height);
    // Cairo draws straight into the pixels of the image, so their memory must not move while the
    // surface is in use.
    auto* memory = reinterpret_cast<unsigned char*>(image.pixels.data());
    const int stride = width * static_cast<int>(sizeof(Pixel));
    const auto surface = Own(cairo_image_surface_create_for_data(memory, CAIRO_FORMAT_ARGB32, width, height, stride),
                             cairo_surface_destroy);
    const auto canvas = Own(cairo_create(surface.get()), cairo_destroy);
    // Whatever the desktop prefers, text must not get the coloured edges that are meant for one kind of display.
    const auto fontOptions = Own(cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_antialias(fontOptions.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(canvas.get(), fontOptions.get());

    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &error)) Throw(error);
    // Cairo may hold back drawing until the flush, so the pixels must not be read earlier. The
    // loop then converts them in place.
    cairo_surface_flush(surface.get());
    for (Pixel& pixel : image.pixels) pixel = FromCairo(pixel);
    return image;
}

}  // namespace bake
