/*
 * Runs a seeded series of up to 48 random edits through the session: moves, resizes, creations,
 * deletions, title and top property edits, and copy-paste between windows. After each applied edit
 * it records a snapshot of every window's files. It then undoes the edits in reverse through each
 * edited window's own history, checking each snapshot on the way back, and redoes them forward the
 * same way. The two helpers narrow a window's components to those it owns and to one kind.
 */
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/components/rect_object.h"
#include "core/edits/component_edits.h"
#include "edits/edits_fixture.h"

namespace zindora::test {

namespace {

// Leaves out template copies and list box items, so random edits only pick components the window
// holds itself.
std::vector<TWObject*> OwnComponents(TWHTMLWindow& window) {
  std::vector<TWObject*> own;
  for (const auto& component : window.PageComponents)
    if (!component->IsFromTemplate && component->WOType != wotListBoxItem) own.push_back(component.get());
  return own;
}

// Keeps, in list order, each component whose dynamic type is T or derives from it.
template <typename T>
std::vector<T*> OfKind(const std::vector<TWObject*>& components) {
  std::vector<T*> result;
  for (TWObject* component : components)
    if (auto* t = dynamic_cast<T*>(component)) result.push_back(t);
  return result;
}

}  // namespace

// A seeded run of edits of every kind over the example's pages and templates, undone back to the
// start in reverse order, gives every open window's file and copies back byte for byte at every
// step; redone, it gives the files of the forward run again.
TEST_F(EditsTest, ARandomRunUndoneAndRedoneRetracesEveryStep) {
  // The fixed seed repeats the same run each time, so a failing step always names the same edit.
  std::mt19937 random(20261213);
  // Gives a value in [0, n); callers only pass n after checking the list is non-empty.
  const auto pick = [&random](std::size_t n) { return static_cast<std::size_t>(random() % n); };

  std::vector<TWHTMLWindow*> windows;
  for (const TWindowList* list : {&Prj().TemplateList, &Prj().PageList})
    for (const auto& window : *list) windows.push_back(window.get());

  std::vector<TWHTMLWindow*> edited;  // the window of each edit, in order
  // files[0] is the state before any edit and files[i + 1] the state after edit i, so undoing edit
  // i must restore files[i].
  std::vector<std::map<std::string, std::string>> files{Files()};
  for (int step = 0; step < 48; ++step) {
    TWHTMLWindow& window = *windows[pick(windows.size())];
    Activate(window.WName);
    const std::vector<TWObject*> own = OwnComponents(window);
    const auto placed = OfKind<TWPosPageObject>(own);
    const auto sized = OfKind<TWRectObject>(own);
    const int x = static_cast<int>(pick(600)), y = static_cast<int>(pick(400));
    bool applied = false;
    // Values 0 to 5 pick their case; 6 falls to the default.
    switch (pick(7)) {
      case 0:
        if (!placed.empty()) applied = Session->Apply(std::make_unique<TMoveEdit>(*placed[pick(placed.size())], x, y));
        break;
      case 1:
        if (!sized.empty())
          applied = Session->Apply(std::make_unique<TResizeEdit>(*sized[pick(sized.size())],
                                                                 TComponentRect{x, y, 20 + x / 3, 10 + y / 4}));
        break;
      case 2: {
        const TWebObjectType kinds[] = {wotLabel, wotButton, wotTable, wotForm, wotEdit};
        applied = Session->Apply(std::make_unique<TCreateEdit>(window, kinds[pick(5)], nullptr,
                                                               TComponentRect{x, y, 80, 30}));
        break;
      }
      case 3:
        if (own.size() > 2) {
          TWObject* victim = own[pick(own.size())];
          // Only a direct child of the window is deleted, not a component nested inside another.
          if (victim->Parent == &window) applied = Session->Apply(std::make_unique<TDeleteEdit>(*victim));
        }
        break;
      case 4:
        applied = Session->Apply(
            std::make_unique<TPropertyEdit>(window, oiiTitel, "Titel " + std::to_string(step), "Titel"));
        break;
      case 5: {
        TWHTMLWindow& source = *windows[pick(windows.size())];
        const std::vector<TWObject*> candidates = OwnComponents(source);
        if (candidates.empty()) break;
        Activate(source.WName);
        Session->Select(candidates[pick(candidates.size())]);
        if (!Session->Copy()) break;
        Activate(window.WName);
        applied = Session->Paste();
        break;
      }
      default: {
        const auto labels = OfKind<TWPosPageObject>(own);
        if (labels.empty()) break;
        TWObject& target = *labels[pick(labels.size())];
        applied = Session->Apply(std::make_unique<TPropertyEdit>(target, oiiTop, std::to_string(y), "Oben"));
        break;
      }
    }
    // A refused edit records neither a window nor a snapshot, which keeps edited and files aligned
    // by index.
    if (!applied) continue;
    edited.push_back(&window);
    files.push_back(Files());
  }
  // At least 31 of the 48 steps must have applied.
  ASSERT_GT(edited.size(), 30u);

  // The test i-- > 0 counts from size - 1 down to 0 without the unsigned index wrapping.
  for (std::size_t i = edited.size(); i-- > 0;) {
    ASSERT_TRUE(Histories().Undo(*edited[i])) << i;
    ASSERT_EQ(Differences(Files(), files[i]), "") << "undoing edit " << i;
  }
  for (std::size_t i = 0; i < edited.size(); ++i) {
    ASSERT_TRUE(Histories().Redo(*edited[i])) << i;
    ASSERT_EQ(Differences(Files(), files[i + 1]), "") << "redoing edit " << i;
  }
}

}  // namespace zindora::test
