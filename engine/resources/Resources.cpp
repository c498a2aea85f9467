/*
 * Finds shipped files, templates, pictures and sounds by path. The constructor lists the folder
 * into an index from lower-case key to real name, and file lookups go through that index. Data,
 * templates and sounds have caches that take an entry before the load is tried, so a failure that
 * got that far stays as null and is not tried again. Templates are built from data trees, and
 * background requests wait in a queue that Update works off through LoadTemplate.
 */
#include "engine/resources/Resources.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "platform/Audio.h"
#include "platform/Platform.h"
#include "platform/Storage.h"

namespace engine {
namespace {

constexpr std::string_view kDataExtension = ".xml";
constexpr std::string_view kSoundExtensions[] = {".wav", ".ogg"};

// Only the path is lower-cased and the extension is appended as given, so "UI/Shop" with ".xml"
// becomes "ui/shop.xml".
std::string Key(std::string_view path, std::string_view extension = {}) {
    std::string key(path);
    // A plain char may be negative, which tolower does not accept, so it goes through unsigned
    // char first.
    for (char& letter : key) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return key += extension;
}

}  // namespace

ResourceStore::ResourceStore() : ResourceStore(Device().GetResourceFolder()) {}

ResourceStore::ResourceStore(const platform::Folder& folder) : m_folder(folder) {
    // When two names differ only in case, emplace keeps the first one listed.
    for (const std::string& file : folder.List()) m_files.emplace(Key(file), file);
}

bool ResourceStore::HasFile(std::string_view file) const {
    return m_files.contains(Key(file));
}

std::optional<std::string> ResourceStore::ReadFile(std::string_view file) const {
    const auto found = m_files.find(Key(file));
    if (found == m_files.end()) return std::nullopt;
    ++m_filesRead;
    return m_folder.Read(found->second);
}

std::vector<std::string> ResourceStore::ListFiles(std::string_view prefix) const {
    const std::string start = Key(prefix);
    std::vector<std::string> files;
    // The map is sorted, so all keys with the prefix stand in one run that begins at the lower
    // bound. An empty prefix lists every file.
    for (auto file = m_files.lower_bound(start); file != m_files.end() && file->first.starts_with(start); ++file) {
        files.push_back(file->first);
    }
    return files;
}

std::shared_ptr<const DataNode> ResourceStore::LoadData(std::string_view path) {
    const auto file = m_files.find(Key(path, kDataExtension));
    if (file == m_files.end()) return nullptr;

    // The new entry is null until parsing succeeds. A file that is not in the index has returned
    // above and gets no entry.
    const auto [entry, isNew] = m_data.try_emplace(file->first);
    if (!isNew) return entry->second;
    ++m_filesRead;
    const std::optional<std::string> xml = m_folder.Read(file->second);
    if (!xml) {
        LogError("{}: cannot be read", file->second);
    } else if (std::optional<DataNode> root = ParseData(*xml, file->second)) {
        entry->second = std::make_shared<const DataNode>(std::move(*root));
    }
    return entry->second;
}

bool ResourceStore::HasTemplate(std::string_view path) const {
    return m_files.contains(Key(path, kDataExtension));
}

const Template* ResourceStore::LoadTemplate(std::string_view path) {
    // The entry exists before Build runs, so a request for the same path made meanwhile would get
    // null instead of recursing. Other insertions leave it valid, as map iterators survive them.
    const auto [entry, isNew] = m_templates.try_emplace(Key(path));
    if (!isNew) return entry->second.get();
    if (!HasTemplate(path)) {
        ReportMissing("template", path);
    } else if (const std::shared_ptr<const DataNode> root = LoadData(path)) {
        // Named as the file is spelt, whoever asks first.
        entry->second = Template::Build(*root, root->file->substr(0, path.size()));
    }
    return entry->second.get();
}

std::unique_ptr<Template> ResourceStore::ParseTemplate(std::string_view xml, std::string_view file) {
    const std::optional<DataNode> root = ParseData(xml, file);
    // "menu.xml" yields the name "menu"; without a dot, rfind gives npos and the whole name is
    // kept.
    return root ? Template::Build(*root, file.substr(0, file.rfind('.'))) : nullptr;
}

void ResourceStore::LoadTemplateInBackground(std::string_view path, const Tracked& owner,
                                             std::function<void(const Template*)> done) {
    m_backgroundLoads.push_back({std::string(path), &owner, std::move(done), Time().FrameCount()});
}

void ResourceStore::Update() {
    // One new template a frame keeps a row of requests from adding up to a hitch.
    const size_t known = m_templates.size();
    // Cached templates leave the size alone, so many of them can be delivered in one frame. The
    // first new path ends the loop, even if it fails, because it takes an entry too. A request
    // made in frame 10 waits for frame 11, so callbacks that queue more cannot prolong this loop.
    while (m_templates.size() == known && !m_backgroundLoads.empty() &&
           m_backgroundLoads.front().askedInFrame < Time().FrameCount()) {
        const BackgroundLoad load = std::move(m_backgroundLoads.front());
        m_backgroundLoads.pop_front();
        // Without a living owner nothing is loaded, and the loop moves on to the next request.
        if (load.owner) load.done(LoadTemplate(load.path));
    }
}

bool ResourceStore::HasSprite(std::string_view path) {
    return static_cast<bool>(m_sprites.Find(path));
}

Sprite ResourceStore::LoadSprite(std::string_view path) {
    Sprite sprite = m_sprites.Find(path);
    if (!sprite) ReportMissing("picture", path);
    return sprite;
}

std::vector<Sprite> ResourceStore::LoadSheet(std::string_view path) {
    std::vector<Sprite> sprites = m_sprites.FindSheet(path);
    if (sprites.empty()) ReportMissing("picture sheet", path);
    return sprites;
}

std::shared_ptr<platform::Sound> ResourceStore::LoadSound(std::string_view path) {
    const auto [entry, isNew] = m_sounds.try_emplace(Key(path));
    if (!isNew) return entry->second;
    // The first extension that can be read decides: if the .wav does not decode, the .ogg is not
    // tried and null stays cached.
    for (const std::string_view extension : kSoundExtensions) {
        std::optional<std::string> bytes = ReadFile(Key(path, extension));
        if (!bytes) continue;
        entry->second = Device().GetAudio().Decode(std::move(*bytes));
        if (!entry->second) LogError("{}{}: not a sound", path, extension);
        return entry->second;
    }
    ReportMissing("sound", path);
    return nullptr;
}

void ResourceStore::UnloadUnused() {
    m_sprites.UnloadUnused();
}

void ResourceStore::ReportMissing(std::string_view kind, std::string_view path) {
    // The kind takes the extension's place in the key, so a path missing both as a sound and as a
    // template is logged once for each.
    if (m_reportedMissing.insert(Key(path, kind)).second) LogError("{}: no such {}", path, kind);
}

Object& Instantiate(std::string_view path, Object* parent) {
    if (const Template* found = Resources().LoadTemplate(path)) return found->Instantiate(parent);
    return Object::Create(std::string(path.substr(path.rfind('/') + 1)), parent);
}

}  // namespace engine
