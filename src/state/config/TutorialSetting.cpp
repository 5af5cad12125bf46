/*
 * Finds tutorial records by using the enumerator's name as the catalog id, so renaming an
 * enumerator without renaming its record in the content makes the lookup return null.
 */
#include "state/config/TutorialSetting.h"

#include "state/config/Schema.h"

namespace wk {

const TutorialPack* FindTutorialRecord(const Catalog& catalog, TutorialPackType type) {
  return catalog.Find<TutorialPack>(std::string(EnumName(type)));
}

const TutorialCharacter* FindTutorialRecord(const Catalog& catalog, TutorialCharacter::Id character) {
  return catalog.Find<TutorialCharacter>(std::string(EnumName(character)));
}

const TutorialLocation* FindTutorialRecord(const Catalog& catalog, TutorialLocation::Id location) {
  return catalog.Find<TutorialLocation>(std::string(EnumName(location)));
}

}  // namespace wk
