/*
 * Works out which assets are stale, makes them on several threads and packs the bundled ones.
 * Steps first claim source files with Take and hand over jobs with Add; Run then copies whatever
 * is left unclaimed. Two records save work: a stamp for each output, kept in the build folder,
 * tells whether a job is due, and a cache keyed by content tells whether a due job must really be
 * made. The order inside Run matters, because failed jobs lose their stamps, and cleaning and
 * packing both go by the stamps that remain.
 */
#include "bake/Baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <sstream>
#include <thread>

#include "bake/BakeFiles.h"
#include "engine/storage/Digest.h"

namespace wk {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kBuiltIn = "assets";
constexpr std::string_view kBundled = "baked";
constexpr std::string_view kStampFile = "baked.stamps";

// Tells without reading them whether a job's inputs have been touched.
std::string StampOf(const BakeJob& job) {
  // The recipe leads the stamp, so a new recipe version makes the job due even when its inputs are
  // untouched.
  std::string stamp = job.recipe;
  for (const fs::path& input : job.inputs) {
    // With an error code these calls do not throw for a missing file, so planning goes on and the
    // job still gets a stamp.
    std::error_code missing;
    stamp += fmt::format(" {}@{}", fs::file_size(input, missing),
                         fs::last_write_time(input, missing).time_since_epoch().count());
  }
  return stamp;
}

std::map<std::string, std::string> ReadStamps(const fs::path& file) {
  std::map<std::string, std::string> stamps;
  std::istringstream lines(fs::exists(file) ? ReadWhole(file) : "");
  for (std::string name, stamp; std::getline(lines, name, '\t') && std::getline(lines, stamp);) stamps[name] = stamp;
  return stamps;
}

void WriteStamps(const fs::path& file, const std::map<std::string, std::string>& stamps) {
  std::string text;
  for (const auto& [name, stamp] : stamps) text += fmt::format("{}\t{}\n", name, stamp);
  WriteWhole(file, text);
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting gives the same order on each run.
  std::ranges::sort(files);
  return files;
}

}  // namespace

Baker::Baker(Folders folders)
    : folders_(std::move(folders)), plan_(BundlePlan::Read(folders_.content / "bundles.yaml")) {
  for (fs::path& file : FilesBelow(folders_.content)) {
    if (file.extension() != ".md" && !file.filename().string().starts_with('.')) untaken_.insert(std::move(file));
  }
}

std::vector<fs::path> Baker::Take(std::string_view folder, std::string_view extension) {
  std::vector<fs::path> files = FilesBelow(folders_.content / folder);
  std::erase_if(files, [&](const fs::path& file) { return file.extension() != extension; });
  for (const fs::path& file : files) untaken_.erase(file);
  return files;
}

std::string Baker::AssetName(const fs::path& source, std::string_view extension) const {
  return source.lexically_relative(folders_.content).replace_extension(extension).string();
}

void Baker::Add(BakeJob job) { jobs_.push_back(std::move(job)); }

std::vector<std::string> Baker::Run(const std::function<void(const std::string&)>& progress) {
  AddCopies();
  const Stamps before = ReadStamps(folders_.build / kStampFile);
  Stamps stamps;
  std::vector<const BakeJob*> due;
  for (const BakeJob& job : jobs_) {
    const std::string destination = Destination(job);
    const auto [stamp, isNew] = stamps.emplace(destination, StampOf(job));
    // Two jobs may not share a destination: menu.abc and menu.ogg in content/music would both
    // become music/menu.ogg. Run stops here, before it writes or removes anything.
    if (!isNew) return {fmt::format("{}: '{}' is made twice", job.inputs.front().string(), job.output)};
    const auto last = before.find(destination);
    // The last test catches an output that was deleted while its stamp stayed.
    if (last == before.end() || last->second != stamp->second || !fs::exists(folders_.build / destination)) {
      due.push_back(&job);
    }
  }

  const std::vector<std::string> errors = RunJobs(due, stamps, progress);
  // RunJobs has dropped the stamps of failed jobs by now, so the old output of a broken source is
  // deleted here and stays out of its bundle.
  RemoveAllBut(stamps);
  PackBundles(before, stamps);
  // Saved last: if packing throws, the old stamps remain and the changed jobs are due again next
  // time.
  if (stamps != before) WriteStamps(folders_.build / kStampFile, stamps);
  return errors;
}

void Baker::AddCopies() {
  // Emptying the set keeps a second Run from adding the same copies again, which it would reject
  // as made twice.
  for (const fs::path& file : std::exchange(untaken_, {})) {
    Add({.output = AssetName(file, file.extension().string()), .inputs = {file}});
  }
}

std::string Baker::Destination(const BakeJob& job) const {
  // An asset that moves to another bundle gets a new destination, which has no stamp yet, so its
  // job falls due and RemoveAllBut clears the old place.
  const BundlePlan::Entry* bundle = plan_.BundleFor(job.output);
  return bundle ? fmt::format("{}/{}/{}", kBundled, bundle->name, job.output)
                : fmt::format("{}/{}", kBuiltIn, job.output);
}

std::string Baker::Make(const BakeJob& job) const {
  std::string source = ReadWhole(job.inputs.front());
  if (!job.make) return source;

  // The output's name is left out, so jobs with equal recipes and input bytes share one cache
  // entry. Whatever else `make` depends on must therefore show in the recipe.
  std::string identity = job.recipe + Digest(source);
  for (std::size_t index = 1; index < job.inputs.size(); ++index) identity += Digest(ReadWhole(job.inputs[index]));
  const fs::path cached = folders_.cache / Digest(identity);
  if (fs::exists(cached)) return ReadWhole(cached);

  // Another checkout may be making the same thing just now: waiting for it costs less than repeating it.
  const JobLock lock(cached.string() + ".lock");
  // Looks again, since the previous holder of the lock may have just written the entry.
  if (fs::exists(cached)) return ReadWhole(cached);
  std::string made = job.make(source);
  WriteWhole(cached, made);
  return made;
}

std::vector<std::string> Baker::RunJobs(const std::vector<const BakeJob*>& jobs, Stamps& stamps,
                                        const std::function<void(const std::string&)>& progress) const {
  std::vector<std::string> errors;
  std::atomic<std::size_t> next = 0;
  std::size_t done = 0;
  std::mutex results;

  const auto work = [&] {
    // The atomic counter hands each index to one thread; a thread ends when it draws one past the
    // last job.
    for (std::size_t index = next++; index < jobs.size(); index = next++) {
      const BakeJob& job = *jobs[index];
      std::string error;
      try {
        WriteWhole(folders_.build / Destination(job), Make(job));
      } catch (const SourceError& fault) {
        error = fmt::format("{}:{}: {}", job.inputs.front().string(), fault.line, fault.what());
      } catch (const std::exception& fault) {
        error = fmt::format("{}: {}", job.inputs.front().string(), fault.what());
      }

      // Guards the count, the errors and the stamps, and keeps calls to `progress` from
      // overlapping. The baking itself runs outside it.
      const std::lock_guard lock(results);
      progress(fmt::format("[{}/{}] Baking {}", ++done, jobs.size(), job.output));
      if (!error.empty()) {
        errors.push_back(error);
        stamps.erase(Destination(job));
      }
    }
  };
  {
    // Leaving this block joins the threads, so `errors` is complete before it is sorted.
    std::vector<std::jthread> workers;
    // hardware_concurrency may return 0, hence the floor of one. Three jobs on eight cores start
    // three threads, and no jobs start none.
    const std::size_t count = std::min<std::size_t>(jobs.size(), std::max(1u, std::thread::hardware_concurrency()));
    while (workers.size() < count) workers.emplace_back(work);
  }
  std::ranges::sort(errors);
  return errors;
}

void Baker::RemoveAllBut(const Stamps& stamps) const {
  for (const std::string_view folder : {kBuiltIn, kBundled}) {
    // FilesBelow has finished its listing before the first removal, so deleting does not disturb
    // the walk. The finished archives in bundles/ are not visited.
    for (const fs::path& file : FilesBelow(folders_.build / folder)) {
      if (!stamps.contains(file.lexically_relative(folders_.build).string())) fs::remove(file);
    }
  }
}

void Baker::PackBundles(const Stamps& before, Stamps& stamps) const {
  for (const BundlePlan::Entry& bundle : plan_.bundles) {
    // The closing slash keeps a bundle from also collecting the files of one whose name merely
    // begins the same.
    const std::string prefix = fmt::format("{}/{}/", kBundled, bundle.name);
    std::vector<std::string> members;
    std::string memberStamps;
    // The map is sorted, so members reach the archive in a fixed order.
    for (const auto& [destination, stamp] : stamps) {
      if (!destination.starts_with(prefix)) continue;
      members.push_back(destination.substr(prefix.size()));
      memberStamps += destination + stamp;
    }

    const std::string name = fmt::format("bundles/{}{}", bundle.name, plan_.suffix);
    // Covers names as well as stamps, so adding, removing or remaking a member changes it.
    const std::string& stamp = stamps[name] = Digest(memberStamps);
    const fs::path file = folders_.build / name;
    const bool current = before.contains(name) && before.at(name) == stamp;
    if (!current || !fs::exists(file) || !fs::exists(ManifestOf(file))) {
      WriteBundle(file, folders_.build / prefix, members);
    }
  }
}

}  // namespace wk
