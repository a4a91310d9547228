/*
 * Checks how clicks on the design surface become a selection. ClickComponent, ClickPage and
 * ClickActiveForm each return an optional TSurfaceSelection, a selected object plus its container,
 * or nothing when the click is refused or would change nothing. Only ApplySelection writes a
 * selection into the page's ActPageComponent and active container, so ActiveContainer shows a
 * click only after it has been applied. A last check covers the rectangles ComponentBounds gives
 * sized and position-only kinds.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/components/form.h"
#include "core/components/label.h"
#include "core/data/database.h"
#include "core/design/component_bounds.h"
#include "core/design/surface_selection.h"
#include "core/model/html_window.h"
#include "core/model/prog_info.h"
#include "core/model/project_info.h"

using namespace zindora;

namespace {

// A page holding a label, a form with a label inside, a database and a copy received from a
// template.
class SurfaceSelection : public ::testing::Test {
protected:
  // Inner is added with Form as its parent, so it sits inside the form. Making the page its own
  // ActPageComponent gives every case the page as its starting selection.
  void SetUp() override {
    Page = &Project.PageList.Add(std::make_unique<TWHTMLPage>(Project));
    Label = &Page->AddComponent(std::make_unique<TWLabel>(*Page, 10, 20, 100, 30));
    Form = &Page->AddComponent(std::make_unique<TWForm>(*Page, 200, 20, 300, 200));
    Inner = &Page->AddComponent(std::make_unique<TWLabel>(*Page, 5, 6, 50, 20), Form);
    Database = &Page->AddComponent(std::make_unique<TWDatabase>(*Page, 400, 300));
    auto copy = std::make_unique<TWLabel>(*Page, 0, 0, 80, 20);
    copy->IsFromTemplate = true;
    // IsFromTemplate is set before the copy is added, so the page holds it as a template copy that
    // ClickComponent refuses.
    Copy = &Page->AddComponent(std::move(copy), nullptr, 0);
    Page->ActPageComponent = Page;
  }

  // Project is built from ProgInfo, so ProgInfo must stay declared above it to be constructed
  // first.
  TProgInfo ProgInfo{"/opt/zindora/"};
  TPrjInfo Project{ProgInfo};
  TWHTMLWindow* Page = nullptr;
  TWObject* Label = nullptr;
  TWObject* Form = nullptr;
  TWObject* Inner = nullptr;
  TWObject* Database = nullptr;
  TWObject* Copy = nullptr;
};

TEST_F(SurfaceSelection, ClickOnAComponentSelectsItAndActivatesItsContainer) {
  struct TCase {
    const char* Name;
    TWObject* Clicked;
    TWObject* Selected;
    TWObject* Container;
  };
  const TCase cases[] = {
      {"label on the page", Label, Label, Page},
      {"form: becomes the container itself", Form, Form, Form},
      {"label inside the form", Inner, Inner, Form},
      {"position-only kind", Database, Database, Page},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The selection is only computed and never applied here, so each case starts from the page
    // selected in SetUp.
    const auto selection = ClickComponent(*Page, *c.Clicked);
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->Selected, c.Selected);
    EXPECT_EQ(selection->Container, c.Container);
  }
}

TEST_F(SurfaceSelection, TemplateCopiesAndStrangersCannotBeSelected) {
  EXPECT_FALSE(ClickComponent(*Page, *Copy));
  TWHTMLPage other(Project);
  TWLabel stranger(other, 0, 0, 10, 10);
  EXPECT_FALSE(ClickComponent(*Page, stranger));
}

TEST_F(SurfaceSelection, ClickingThePageSelectsItOnceAndTakesTheContainerBack) {
  // The dereference relies on Inner being selectable. Applying the selection makes Form the active
  // container and Inner the selected object.
  ApplySelection(*Page, *ClickComponent(*Page, *Inner));
  EXPECT_EQ(&ActiveContainer(*Page), Form);
  EXPECT_EQ(Page->ActPageComponent, Inner);

  const auto page = ClickPage(*Page);
  ASSERT_TRUE(page);
  // A page click selects the page and makes it its own container.
  EXPECT_EQ(*page, (TSurfaceSelection{Page, Page}));
  ApplySelection(*Page, *page);
  EXPECT_EQ(&ActiveContainer(*Page), Page);
  EXPECT_EQ(Page->ActContainerComponent, nullptr);
  // The page is already selected, so a second click yields no selection.
  EXPECT_FALSE(ClickPage(*Page));  // selected already: nothing
}

TEST_F(SurfaceSelection, ClickOnTheActiveFormsEmptyAreaSelectsTheForm) {
  // The form is not the active container yet, so a click on its empty area yields nothing.
  EXPECT_FALSE(ClickActiveForm(*Page, *Form));  // not the active container yet
  ApplySelection(*Page, *ClickComponent(*Page, *Inner));
  EXPECT_EQ(ClickActiveForm(*Page, *Form), (TSurfaceSelection{Form, Form}));
  ApplySelection(*Page, *ClickActiveForm(*Page, *Form));
  EXPECT_FALSE(ClickActiveForm(*Page, *Form));  // selected already
}

TEST_F(SurfaceSelection, AContainerThatIsGoneIsNoLongerActive) {
  ApplySelection(*Page, *ClickComponent(*Page, *Form));
  Page->DeleteComponent(Form);
  // After Form is deleted, ActiveContainer falls back to the page.
  EXPECT_EQ(&ActiveContainer(*Page), Page);
}

TEST(ComponentBounds, SizedKindsTheirBoxPositionOnlyKindsTheirPicture) {
  TProgInfo progInfo{"/opt/zindora/"};
  TPrjInfo project{progInfo};
  TWHTMLPage page(project);
  const TWLabel label(page, 10, 20, 100, 30);
  const TWDatabase database(page, 40, 50);
  EXPECT_EQ(ComponentBounds(label), (TDesignRect{10, 20, 100, 30}));
  // A position-only kind gets a square of PositionOnlyExtent at its position, and the page itself
  // has no bounds.
  EXPECT_EQ(ComponentBounds(database), (TDesignRect{40, 50, PositionOnlyExtent, PositionOnlyExtent}));
  EXPECT_FALSE(ComponentBounds(page));
}

}  // namespace
