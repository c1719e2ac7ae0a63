/*
 * Turns a font request into a typeface, from a cache if the name was asked for before and by
 * loading it otherwise. Files and bitmap fonts are parsed from assets, while families are matched
 * through fontconfig. A failed file falls back to the installed sans-serif, a failed family to a
 * loaded file font, and a failed bitmap font to a typeface without glyphs, so no request ends in a
 * null pointer.
 */
#include <map>
#include <memory>

#include <fontconfig/fontconfig.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/draw/BitmapTypeface.h"
#include "engine/draw/Label.h"
#include "engine/draw/OutlineTypeface.h"

namespace engine {

namespace {

/// Null for what could not be loaded, so that it is tried and logged once.
using Cache = std::map<std::string, std::unique_ptr<Typeface>>;

struct Typefaces {
    Cache files;
    Cache families;
    Cache bitmaps;
    BitmapTypeface withoutGlyphs;
};

Typefaces& typefaces() {
    // Never deleted, so the plain pointers that fonts hold stay good until the process ends.
    static auto* instance = new Typefaces;
    return *instance;
}

template <class Load>
Typeface* cached(Cache& cache, const std::string& name, Load load) {
    // A new name starts as null and then takes whatever load returns. A name that failed is found
    // here the next time and not loaded again.
    const auto [entry, isNew] = cache.try_emplace(name);
    if (isNew) entry->second = load(name);
    return entry->second.get();
}

template <class Parse>
Typeface* cachedAsset(Cache& cache, const std::string& asset, Parse parse) {
    return cached(cache, asset, [&](const std::string& name) {
        auto bytes = files::read(files::assetPath(name));
        // Moving the string out leaves the optional engaged, so the next line can still tell a
        // damaged file from a missing one.
        std::unique_ptr<Typeface> typeface = bytes ? parse(std::move(*bytes)) : nullptr;
        if (!typeface) logLine((bytes ? "Damaged font " : "Missing font ") + name);
        return typeface;
    });
}

std::unique_ptr<Typeface> loadInstalled(const std::string& family) {
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    // Reading the configuration takes a while, so it is not done before a label needs it.
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Pattern wish(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wish.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(wish.get(), FC_LANG, reinterpret_cast<const FcChar8*>(languageCode().c_str()));
    FcPatternAddBool(wish.get(), FC_SCALABLE, FcTrue);
    // Both substitutions have to run before the match: this one applies the aliases and rules of
    // the configuration, the next fills in what the pattern still leaves open.
    FcConfigSubstitute(config.get(), wish.get(), FcMatchPattern);
    FcDefaultSubstitute(wish.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(config.get(), wish.get(), &result), FcPatternDestroy);
    FcChar8* path = nullptr;
    std::unique_ptr<Typeface> typeface;
    // The path belongs to the match and is good only as long as that pattern lives.
    if (match && FcPatternGetString(match.get(), FC_FILE, 0, &path) == FcResultMatch) {
        int index = 0;
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        typeface = OutlineTypeface::parse(files::read(reinterpret_cast<const char*>(path)).value_or(""), index);
    }
    if (!typeface) logLine("No installed font can stand in for " + family);
    return typeface;
}

/// Any font of the application's own, or else one that shows nothing.
Typeface* lastResort() {
    // Goes by asset name, not by the order of loading, and passes over files that failed.
    for (const auto& [asset, typeface] : typefaces().files) {
        if (typeface) return typeface.get();
    }
    return &typefaces().withoutGlyphs;
}

} // namespace

Font Font::file(const std::string& asset, float size) {
    Typeface* typeface = cachedAsset(typefaces().files, asset,
                                     [](std::string bytes) { return OutlineTypeface::parse(std::move(bytes)); });
    return typeface ? Font{typeface, size} : system("sans-serif", size);
}

Font Font::system(const std::string& family, float size) {
    Typeface* typeface = cached(typefaces().families, family, loadInstalled);
    return {typeface ? typeface : lastResort(), size};
}

Font Font::bitmap(const std::string& asset) {
    Typeface* typeface = cachedAsset(typefaces().bitmaps, asset,
                                     [&](const std::string& text) { return BitmapTypeface::parse(text, asset); });
    // Labels multiply the typeface's measures by the size, so 1 leaves them as they are.
    return {typeface ? typeface : &typefaces().withoutGlyphs, 1};
}

} // namespace engine
