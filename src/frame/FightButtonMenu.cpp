/*
 * Plays the button's effects and hands the press on to MenuManager.
 */
#include "frame/FightButtonMenu.h"

#include "engine/animation/Animator.h"
#include "engine/particles/Particles.h"
#include "frame/MenuManager.h"

namespace wk {

void FightButtonMenu::OnEnable() { anim->SetFlag("isMenu", true); }

void FightButtonMenu::FightButtonPress() {
  Particles->Owner().SetActive(true);
  Particles->Play();
  anim->Play("FightMenu");
  MenuManager& menu = *MenuManager::instance;
  // MenuManager's inChapter decides here, not this button's own isInChapter, which SwitchToChapter
  // sets along with the price.
  menu.inChapter ? menu.LoadLevel() : menu.ChapterIn();
}

void FightButtonMenu::SwitchToChapter(bool toChapter) {
  isInChapter = toChapter;
  price->SetActive(toChapter);
}

}  // namespace wk
