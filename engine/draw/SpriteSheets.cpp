/*
 * Reads sprite sheets from XML into one table that maps frame names to a picture path and a
 * rectangle. `load` parses a whole sheet before it touches the table, so a damaged one changes
 * nothing. Frames of all sheets share one namespace: a name loaded again replaces the earlier
 * frame. Pictures themselves are not opened until `preloadPictures` or a sprite asks for them.
 */
#include "engine/draw/SpriteSheets.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <tinyxml2.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/draw/Texture.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

struct Sheet {
    std::string picture;
    std::vector<std::pair<std::string, Rect>> frames;
};

std::unordered_map<std::string, SpriteFrame>& loadedFrames() {
    static auto* frames = new std::unordered_map<std::string, SpriteFrame>;
    return *frames;
}

// `GetText` gives null for an element without text, from which a `string_view` must not be built.
std::string_view textOf(const XMLElement& element) { return element.GetText() ? element.GetText() : ""; }

/// In a dictionary, each value follows its key.
const XMLElement* valueOf(const XMLElement* dictionary, std::string_view name) {
    // Accepting null lets lookups be chained: a missing dictionary ends as a missing value.
    if (!dictionary) return nullptr;
    for (const auto* key = dictionary->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        if (textOf(*key) == name) return key->NextSiblingElement();
    }
    return nullptr;
}

// Leaves `pixels` untouched on failure; a missing, non-numeric or negative value counts as one.
bool readPixels(const XMLElement* frame, std::string_view name, float& pixels) {
    const XMLElement* value = valueOf(frame, name);
    int number = 0;
    if (!value || value->QueryIntText(&number) != tinyxml2::XML_SUCCESS || number < 0) return false;
    pixels = static_cast<float>(number);
    return true;
}

std::optional<Sheet> parse(const std::string& xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !document.RootElement()) return std::nullopt;
    const XMLElement* root = document.RootElement()->FirstChildElement("dict");
    const XMLElement* picture = valueOf(root, "texture");
    const XMLElement* frames = valueOf(root, "frames");
    if (!picture || !frames) return std::nullopt;

    Sheet sheet{std::string(textOf(*picture)), {}};
    for (const auto* key = frames->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        const XMLElement* frame = key->NextSiblingElement();
        Rect rect;
        const bool complete = readPixels(frame, "x", rect.x) && readPixels(frame, "y", rect.y) &&
                              readPixels(frame, "width", rect.width) && readPixels(frame, "height", rect.height);
        // One incomplete frame rejects the whole sheet.
        if (!complete) return std::nullopt;
        sheet.frames.emplace_back(textOf(*key), rect);
    }
    return sheet;
}

} // namespace

void SpriteSheets::load(const std::string& asset) {
    const auto xml = files::read(files::assetPath(asset));
    const auto sheet = xml ? parse(*xml) : std::nullopt;
    if (!sheet) {
        logLine((xml ? "Damaged sprite sheet " : "Missing sprite sheet ") + asset);
        return;
    }
    // The sheet names its picture relative to its own folder: "ui/a.plist" with the texture
    // "b.png" gives "ui/b.png".
    const std::string picture = std::filesystem::path(asset).replace_filename(sheet->picture);
    for (const auto& [name, rect] : sheet->frames) loadedFrames()[name] = {picture, rect};
}

void SpriteSheets::preloadPictures() {
    // Every screen draws from the sheets, so they stay loaded from here on.
    static auto* kept = new std::vector<Ref<Texture>>;
    kept->clear();
    for (const auto& [name, frame] : loadedFrames()) kept->emplace_back(Texture::load(frame.picture));
}

// The pointer stays valid as more sheets load, since an `unordered_map` doesn't move its elements
// when it grows. A sheet with the same frame name changes what it points to.
const SpriteFrame* SpriteSheets::find(const std::string& name) {
    const auto frame = loadedFrames().find(name);
    return frame == loadedFrames().end() ? nullptr : &frame->second;
}

} // namespace engine
