/*
 * Builds one Settings object out of the YAML files in the content folders. Declaring parses the
 * files, adds empty records to the catalog and queues a read for each; ReadAll then runs the
 * queue, by which time every id that a reference may name has its address. The parsed documents
 * stay in the loader until the queue has run, since the queued reads point into them. DrawLists
 * comes last because it sorts by fields that are only filled in by then.
 */
#include "state/config/ContentLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <list>
#include <set>

#include "engine/records/Yaml.h"
#include "state/config/Schema.h"
#include "state/config/SourceMap.h"

namespace wk {
namespace {

constexpr std::string_view kPresetsKey = "like";

// Only an empty name is replaced, so one that the file or a preset gives wins over the id. This
// must therefore run after the record is read.
void DefaultTo(std::string& name, const Identified& record) {
  if (name.empty()) name = record.id;
}

// What a record need not state because its id says it.
void FillIn(Identified&) {}
void FillIn(EnemySetting& enemy) { DefaultTo(enemy.prefab, enemy); }
void FillIn(TowerSetting& tower) { DefaultTo(tower.prefab, tower); }
void FillIn(SpellSetting& spell) { DefaultTo(spell.spellPrefab, spell); }
void FillIn(BuildScienceSetting& building) { DefaultTo(building.itemName, building); }
void FillIn(ScienceSetting& science) { DefaultTo(science.itemName, science); }
void FillIn(VolumeSetting& volume) { DefaultTo(volume.itemName, volume); }

// The keys and the scene follow from the id: a mission "m1" gets "m1_name" and "m1_description".
// Chapter and place come from the scene index: if a chapter had 10 missions, index 23 would be
// place 3 of chapter 2, both counted from 0. Side missions keep the chapter that their file gives.
void FillIn(MissionSetting& mission) {
  DefaultTo(mission.sceneName, mission);
  if (mission.missionName_key.empty()) mission.missionName_key = mission.id + "_name";
  if (mission.missionDescription_key.empty()) mission.missionDescription_key = mission.id + "_description";
  if (mission.missionSceneIndex < kFirstSideMissionIndex) {
    mission.missionChapter = mission.missionSceneIndex / kMissionsPerChapter;
    mission.missionIndexInChapter = mission.missionSceneIndex % kMissionsPerChapter;
  }
  WaveGeneratorSetting& waves = mission.waveGeneratorSetting;
  // Without stated shares every element among the enemies weighs the same: three enemies of two
  // elements give two entries of 1. This looks into the enemies themselves, so their reads must
  // have run before the mission's.
  if (waves.elementPercents.empty()) {
    for (const EnemySetting* enemy : waves.enemiesList) waves.elementPercents[enemy->element] = 1;
  }
}

// Every record is first declared under its id and only then read, so that files may refer to each other in any order.
class Loader : public ReadObserver {
 public:
  Loader(const ContentFiles& content, Settings& settings, SourceMap* sources)
      : content_(content), settings_(settings), sources_(sources) {}

  // Each file of the folder is one record, and its name is the id.
  template <class T>
  void DeclareFiles(const std::string& folder) {
    for (const ParsedFile* file : Parse(folder)) {
      // The folder and the extension are dropped: "towers/archer.yaml" declares "archer".
      Declare<T>(std::filesystem::path(file->name).stem().string(), file->root, *file);
    }
    // Kept so that a reference to an unknown id can name the folder where the record was looked
    // for.
    folders_[typeid(T)] = folder;
  }

  // Each file of the folder is a dictionary from ids to records.
  template <class T>
  void DeclareFamilies(const std::string& folder) {
    for (const ParsedFile* file : Parse(folder)) {
      if (file->root.kind != Document::Kind::map) Fail(*file, file->root.line, "expected ids, each with its record");
      for (const Document& entry : file->root.children) Declare<T>(entry.key, entry, *file);
    }
    folders_[typeid(T)] = folder;
  }

  // Each file of the folder is a dictionary from names to partial records, which others start from with `like`.
  void DeclarePresets(const std::string& folder) {
    for (const ParsedFile* file : Parse(folder)) {
      for (const Document& entry : file->root.children) {
        // Presets of all files share one set of names. The stored pointers stay good because the
        // parsed files never move.
        if (!presets_.try_emplace(entry.key, &entry, file).second) {
          Fail(*file, entry.line, entry.key + ": another file has this preset too");
        }
      }
    }
  }

  // Each file of the folder gives some of the fields of Settings itself.
  void DeclareSettings(const std::string& folder) {
    // All these files fill the same object, so a field given twice would silently keep the later
    // value. Only the keys at the top level are compared.
    std::set<std::string> given;
    for (const ParsedFile* file : Parse(folder)) {
      for (const Document& entry : file->root.children) {
        if (!given.insert(entry.key).second) Fail(*file, entry.line, entry.key + ": another file gives this too");
      }
      reads_.push_back([this, file] { Read(file->root, *file, settings_); });
    }
  }

  // Runs in the order of declaration. A reference needs only the address of its target, but FillIn
  // may look at the target's fields, and then the target must have been declared earlier.
  void ReadAll() {
    for (const auto& read : reads_) read();
  }

  // Called while ReadYaml meets the id of another record. `pointer` is the address of a pointer
  // field whose type is known only at run time, so the record's address is copied in as bytes. The
  // target itself may still hold its defaults at this moment.
  void OnReference(const Shape& shape, void* pointer, const std::string& id, int line) override {
    const void* record = settings_.catalog.Find(*shape.type, id);
    if (!record) Fail(*reading_, line, fmt::format("there is no '{}' in {}/", id, folders_.at(*shape.type)));
    std::memcpy(pointer, &record, sizeof(record));
  }

  // Notes where each value was written, if the caller wants to know. Sprite and sound names are
  // also gathered as mentions with their place.
  void OnValue(const Shape& shape, const void* value, int line) override {
    if (!sources_ || *shape.type == typeid(Settings)) return;
    const std::string place = fmt::format("{}:{}", reading_->name, line);
    sources_->Add(value, shape.bytes, place);
    if (*shape.type == typeid(SpriteName) || *shape.type == typeid(SoundName)) {
      // The cast from an untyped address holds only while both name types have their std::string
      // at the very start.
      sources_->mentions.push_back({shape.type, *static_cast<const std::string*>(value), place});
    }
  }

 private:
  struct ParsedFile {
    std::string name;
    Document root;
  };

  std::vector<const ParsedFile*> Parse(const std::string& folder) {
    std::vector<const ParsedFile*> parsed;
    for (const ContentFile& file : content_.In(folder, ".yaml")) {
      // The list never moves its elements, so the addresses given out here survive the parsing of
      // further folders.
      parsed.push_back(&files_.emplace_back(ParsedFile{file.name, ParseYaml(file.text, file.name)}));
    }
    return parsed;
  }

  template <class T>
  void Declare(const std::string& id, const Document& document, const ParsedFile& file) {
    // The catalog keeps the record at a fixed address, so the queued read can fill it in later and
    // other records can point to it meanwhile.
    T* record = settings_.catalog.Add<T>(id);
    if (!record) Fail(file, document.line, id + ": another file has this id too");
    reads_.push_back([this, record, &document, &file] {
      // A field that is left out is blamed on its record, even when the record's file is empty.
      if (sources_) sources_->Add(record, sizeof(T), fmt::format("{}:{}", file.name, std::max(document.line, 1)));
      ReadWithPresets(document, file, *record);
      FillIn(*record);
    });
  }

  // The presets are read in their order and then the record's own fields, each over what came before.
  template <class T>
  void ReadWithPresets(Document document, const ParsedFile& file, T& record) {
    // With `like: [a, b]`, where a gives x 1 and y 1, b gives y 2 and the record gives x 3, the
    // result is x 3 and y 2. Presets go through plain Read, so a `like` inside a preset is not
    // followed.
    if (const Document* names = document.Find(kPresetsKey)) {
      if (names->kind != Document::Kind::list) Fail(file, names->line, "like: expected a list of presets");
      for (const Document& name : names->children) {
        const auto preset = presets_.find(name.scalar);
        if (preset == presets_.end()) Fail(file, name.line, fmt::format("there is no preset '{}'", name.scalar));
        Read(*preset->second.first, *preset->second.second, record);
      }
      // `like` is no field of the record, so it is taken out before the read. The document came by
      // value, which leaves the parsed file as it was.
      std::erase_if(document.children, [](const Document& field) { return field.key == kPresetsKey; });
    }
    Read(document, file, record);
  }

  template <class T>
  void Read(const Document& document, const ParsedFile& file, T& value) {
    // The callbacks get a line but no file, so the file is set before each read. A preset may lie
    // in another file than the record that uses it.
    reading_ = &file;
    ReadYaml(document, file.name, value, this);
  }

  [[noreturn]] static void Fail(const ParsedFile& file, int line, std::string_view what) {
    throw RecordError(fmt::format("{}:{}: {}", file.name, line, what));
  }

  const ContentFiles& content_;
  Settings& settings_;
  SourceMap* sources_;
  std::list<ParsedFile> files_;
  std::map<std::type_index, std::string> folders_;
  std::map<std::string, std::pair<const Document*, const ParsedFile*>> presets_;
  std::vector<std::function<void()>> reads_;
  const ParsedFile* reading_ = nullptr;
};

// The catalog gives the records by id and the sort is stable, so records that tie in `order` stay
// in the order of their ids.
template <class T, class Order>
std::vector<const T*> Sorted(const Catalog& catalog, Order order, bool (*leaveOut)(const T*) = nullptr) {
  std::vector<const T*> records = catalog.All<T>();
  if (leaveOut) std::erase_if(records, leaveOut);
  std::ranges::stable_sort(records, {}, order);
  return records;
}

// These lists only point into the catalog. Records that are left out here, such as side missions
// and unique towers, can still be found there by id.
void DrawLists(Settings& settings) {
  const Catalog& catalog = settings.catalog;
  settings.missions = Sorted<MissionSetting>(catalog, &MissionSetting::missionSceneIndex, [](const auto* mission) {
    return mission->missionSceneIndex >= kFirstSideMissionIndex;
  });
  settings.towerSettings = Sorted<TowerSetting>(catalog, &TowerSetting::towerIndex,
                                                [](const auto* tower) { return tower->type == TowerType::unique; });
  settings.enemySettings = Sorted<EnemySetting>(catalog, [](const EnemySetting* enemy) {
    // Health is negated to put the strongest first: with all else equal, 80 comes before 50.
    return std::tuple(enemy->element, enemy->rank, enemy->tir, -enemy->health);
  });
  settings.scienceSettings = Sorted<ScienceSetting>(catalog, &ScienceSetting::itemIndex,
                                                    [](const auto* science) { return science->isVolumeScience; });
  settings.volumeSettings = Sorted<VolumeSetting>(catalog, &VolumeSetting::itemIndex);
  settings.achivementSetting = Sorted<AchivementSetting>(catalog, &AchivementSetting::index);
  // Spells come in the order of their ids, so if two share an index the later id takes it.
  for (const SpellSetting* spell : catalog.All<SpellSetting>()) settings.spellSettingsDict[spell->spellIndex] = spell;
}

}  // namespace

// Settings lives on the heap from the start, so the addresses noted in `sources` stay good when
// the pointer is handed to the caller.
std::unique_ptr<Settings> LoadSettings(const ContentFiles& content, SourceMap* sources) {
  auto settings = std::make_unique<Settings>();
  Loader loader(content, *settings, sources);
  // These fields may refer to records of the folders below, since nothing is read before ReadAll.
  loader.DeclareSettings("settings");
  loader.DeclareFiles<TowerSetting>("towers");
  loader.DeclareFiles<SpellSetting>("spells");
  loader.DeclareFiles<BuildScienceSetting>("buildings");
  loader.DeclareFamilies<EnemySetting>("enemies");
  loader.DeclareFamilies<GlobalEffectSetting>("weather");
  loader.DeclareFamilies<ScienceSetting>("sciences");
  loader.DeclareFamilies<VolumeSetting>("volumes");
  loader.DeclareFamilies<AchivementSetting>("achievements");
  loader.DeclareFamilies<TutorialPack>("tutorial/packs");
  loader.DeclareFamilies<TutorialCharacter>("tutorial/characters");
  loader.DeclareFamilies<TutorialLocation>("tutorial/locations");
  // After the enemies, since missions are filled in from them.
  loader.DeclarePresets("missions/presets");
  loader.DeclareFiles<MissionSetting>("missions");
  loader.ReadAll();
  DrawLists(*settings);
  return settings;
}

// Needs no Loader, as a deployment is a single file that is read straight into its struct.
Deployment LoadDeployment(const ContentFiles& content) {
  const ContentFile file = content.Read("deployment.yaml");
  return ReadYaml<Deployment>(file.text, file.name);
}

const Settings& BakedSettings() {
  // The first call loads, and other threads wait for it. If loading throws, the next call tries
  // again.
  static const std::unique_ptr<Settings> settings = LoadSettings(ContentFiles::Baked());
  return *settings;
}

}  // namespace wk
