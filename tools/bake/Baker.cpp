/*
 * Brings the output folder up to date with the sources by running a recipe for each source that
 * has changed. A stamp beside the outputs records what a source read, what it made and by which
 * baker version. A run loads the stamps, bakes what is due in parallel, looks for outputs claimed
 * twice and then deletes what is no longer made. The stamps tie these steps together, so the order
 * in Run matters.
 */
#include "tools/bake/Baker.h"

#include <algorithm>
#include <atomic>

#include "engine/data/Words.h"
#include "tools/bake/Failure.h"
#include "tools/bake/Music.h"
#include "tools/bake/Packages.h"
#include "tools/bake/Parallel.h"
#include "tools/bake/Sheet.h"
#include "tools/bake/Sounds.h"

namespace bake {
namespace {

using Recipe = void (*)(Job&);

constexpr std::string_view kStampFolder = ".stamps";
constexpr std::string_view kStampExtension = ".stamp";

void CopySource(Job& job) {
    job.Write(job.Source(), job.Read(job.Source()));
}

/// Null for a file that is only there to be imported while baking.
Recipe RecipeFor(const std::string& source) {
    // Both folder and extension must match, and the underscore counts only then: Images/_fill.svg
    // is not baked, while a text file with such a name is copied.
    struct Kind {
        std::string_view folder, extension;
        Recipe recipe;
    };
    static constexpr Kind kKinds[] = {
        {"Images/", ".svg", BakeSheet},
        {"music/", ".abc", BakeMusic},
        {"sounds/", ".xml", BakeSounds},
    };
    for (const Kind& kind : kKinds) {
        if (!source.starts_with(kind.folder) || !source.ends_with(kind.extension)) continue;
        return fs::path(source).filename().string().starts_with('_') ? nullptr : kind.recipe;
    }
    return CopySource;
}

class Baker {
public:
    explicit Baker(const BakeOptions& options) : m_options(options), m_sources(options.sourceFolder) {
        for (const std::string& source : m_sources.Files()) {
            if (const Recipe recipe = RecipeFor(source)) m_recipes[source] = recipe;
        }
        // These two jobs are keyed by a name of their own rather than by a file from the list.
        m_recipes["Fonts"] = BakeFonts;
        m_recipes["Images/flags"] = BakeFlags;
    }

    BakeResult Run() {
        LoadStamps();
        // Must be taken before stamps are forgotten or replaced, since RemoveStale deletes only
        // files listed here.
        const std::set<std::string> formerOutputs = AllOutputs();
        ForgetRemovedSources();
        const std::vector<std::string> due = DueSources();
        BakeResult result = BakeAll(due);
        result.failed += ReportClashes();
        RemoveStale(formerOutputs);
        return result;
    }

private:
    fs::path StampPath(const std::string& source) const {
        // The extension is appended, not swapped, so Images/s.svg has the stamp
        // Images/s.svg.stamp. LoadStamps cuts it off again to get the source.
        return (m_options.outputFolder / kStampFolder / source).concat(kStampExtension);
    }

    bool IsSelected(const std::string& source) const {
        // A prefix without regard to case: Images/s selects Images/s.svg but also
        // Images/small.svg. An empty text selects everything.
        return engine::LowerCase(source).starts_with(engine::LowerCase(m_options.only));
    }

    void LoadStamps() {
        const fs::path folder = m_options.outputFolder / kStampFolder;
        fs::create_directories(folder);
        for (const std::string& file : ListFiles(folder)) {
            if (!file.ends_with(kStampExtension)) continue;
            m_stamps[file.substr(0, file.size() - kStampExtension.size())] = Stamp::Parse(ReadFile(folder / file));
        }
    }

    void ForgetRemovedSources() {
        // Sources outside the selection keep their stamps, even if they are gone. The stamp files
        // are only noted here and deleted at the end of the run, so a run that breaks off earlier
        // still leaves a record of the outputs.
        std::erase_if(m_stamps, [&](const auto& entry) {
            const bool isGone = IsSelected(entry.first) && !m_recipes.contains(entry.first);
            if (isGone) m_staleStamps.push_back(StampPath(entry.first));
            return isGone;
        });
    }

    bool IsCurrent(const Stamp& stamp) const {
        const auto isUnchanged = [&](const auto& input) { return m_sources.HashOf(input.first) == input.second; };
        const auto isThere = [&](const std::string& output) { return fs::exists(m_options.outputFolder / output); };
        // The version is compared first. Raising kBakerVersion therefore makes every selected
        // source due, and it must not be 0, which marks a failed or unfinished job.
        return stamp.version == Stamp::kBakerVersion && std::ranges::all_of(stamp.inputs, isUnchanged) &&
               std::ranges::all_of(stamp.outputs, isThere);
    }

    std::vector<std::string> DueSources() {
        std::vector<std::string> due;
        for (const auto& [source, recipe] : m_recipes) {
            // The index operator adds an empty stamp for a new source. BakeOne relies on that
            // entry, because it looks the stamp up with at while other threads use the map.
            if (IsSelected(source) && !IsCurrent(m_stamps[source])) due.push_back(source);
        }
        return due;
    }

    BakeResult BakeAll(const std::vector<std::string>& due) {
        // Copies take no time, so they would only drown the progress of the rest.
        const auto isSlow = [&](const std::string& source) { return m_recipes.at(source) != CopySource; };
        const auto slowCount = std::ranges::count_if(due, isSlow);
        std::atomic<int> finished = 0;
        std::atomic<int> failed = 0;
        // Each task changes the stamp of its own source and no entry is added to the maps, so they
        // need no lock. The counters are shared and therefore atomic.
        ParallelFor(due.size(), [&](size_t index) {
            const bool succeeded = BakeOne(due[index]);
            if (!succeeded) ++failed;
            if (!isSlow(due[index])) return;
            engine::Log("[{}/{}] {} {}", ++finished, slowCount, succeeded ? "Baked" : "Could not bake", due[index]);
        });
        return {static_cast<int>(due.size()) - failed, failed};
    }

    /// The last good outputs of a job that fails are kept, and it runs again next time.
    bool BakeOne(const std::string& source) {
        Stamp& stamp = m_stamps.at(source);
        Job job(m_sources, source, m_options.outputFolder);
        try {
            // Until the job is through, its outputs may be a mix of old and new.
            if (std::exchange(stamp.version, 0) != 0) WriteFile(StampPath(source), stamp.Text());
            m_recipes.at(source)(job);
            // Replaces the outputs of the last run as well; a file that is no longer among them is
            // deleted by RemoveStale.
            stamp = job.Record();
            stamp.version = Stamp::kBakerVersion;
        } catch (const std::exception& failure) {
            ReportFailure(m_sources.Locate(source).string(), failure);
            // Old and new outputs are joined. The old ones stay listed and so are kept, and files
            // written before the failure are known to later runs.
            stamp.outputs.insert(job.Record().outputs.begin(), job.Record().outputs.end());
        }
        WriteFile(StampPath(source), stamp.Text());
        return stamp.version != 0;
    }

    /// Finds outputs that two sources claim. Both are marked out of date, since it is not known whose was written last.
    int ReportClashes() {
        int clashes = 0;
        std::map<std::string, std::string> makers;
        // All stamps are looked at, not only the selected ones, so a fresh output is also compared
        // with those of sources left alone in this run.
        for (const auto& [source, stamp] : m_stamps) {
            for (const std::string& output : stamp.outputs) {
                // Keys are in lower case, so two outputs that differ only in case clash. The first
                // source in map order stays the maker, and a third claim is reported against it
                // too.
                const auto [maker, isFirst] = makers.emplace(engine::LowerCase(output), source);
                if (isFirst) continue;
                engine::LogError("{}: {} is also made from {}", source, output, maker->second);
                ++clashes;
                for (const std::string& rival : {source, maker->second}) {
                    m_stamps.at(rival).version = 0;
                    WriteFile(StampPath(rival), m_stamps.at(rival).Text());
                }
            }
        }
        return clashes;
    }

    std::set<std::string> AllOutputs() const {
        std::set<std::string> outputs;
        for (const auto& [source, stamp] : m_stamps) outputs.insert(stamp.outputs.begin(), stamp.outputs.end());
        return outputs;
    }

    /// Only what lies in the output folder and was made by an earlier run is ever removed.
    void RemoveStale(const std::set<std::string>& formerOutputs) const {
        const std::set<std::string> outputs = AllOutputs();
        for (const std::string& file : ListFiles(m_options.outputFolder)) {
            // If a picture turns from opaque to clear, for example, Images/s.1.jpg is in the
            // former set and Images/s.1.png in the new one, so the JPEG is deleted.
            if (formerOutputs.contains(file) && !outputs.contains(file)) fs::remove(m_options.outputFolder / file);
        }
        for (const fs::path& stamp : m_staleStamps) fs::remove(stamp);
    }

    // A reference, so the options must outlive the baker.
    const BakeOptions& m_options;
    Sources m_sources;
    std::map<std::string, Recipe> m_recipes;
    // Holds unselected sources too; without their entries RemoveStale would take their outputs for
    // stale.
    std::map<std::string, Stamp> m_stamps;
    std::vector<fs::path> m_staleStamps;
};

bool IsWithin(const fs::path& inner, const fs::path& outer) {
    // The inner folder may not exist yet, hence the weak form, but the outer one must, or
    // canonical throws. From /a/data the way to /a/out is ../out, which is outside, while the
    // folder itself gives a dot and counts as within.
    const fs::path way = fs::weakly_canonical(fs::absolute(inner)).lexically_relative(fs::canonical(outer));
    return *way.begin() != "..";
}

}  // namespace

BakeResult Bake(const BakeOptions& options) {
    const ErrorWatch watch;
    try {
        // Outputs inside the source folder would be listed as sources by the next run.
        if (IsWithin(options.outputFolder, options.sourceFolder)) {
            throw std::runtime_error("the output folder must lie outside the source folder");
        }
        return Baker(options).Run();
    } catch (const std::exception& failure) {
        ReportFailure(options.sourceFolder.string(), failure);
        // A failure outside the single jobs, such as a missing source folder, counts as one failed
        // job and does not reach the caller as an exception.
        return {0, 1};
    }
}

}  // namespace bake
