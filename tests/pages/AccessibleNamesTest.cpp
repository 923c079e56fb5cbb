#include <gtest/gtest.h>

#include <QWidget>

#include "pages/CPage.h"
#include "tests/support/GuiTest.h"

namespace {

// Boxes with and without captions, laid out the ways the pages lay them.
class NamesPage : public CPage {
  public:
    NamesPage() : CPage("NamesPage", nullptr) {}
    std::string f[9];

  protected:
    // clang-format off
    void DeclareControls() override {
        Group("Images")
            .Row().Edit(1, "Label Name", f[0])
            .Row().Edit(2, {}, f[1]).Button(3, "Image File")
            .Row().Button(4, "Font").Edit(5, {}, f[2])
            .Row().Edit(6, {}, f[3]);
        Area()
            .Row().Note("Bang Commands").Note("Flags")
            .Row().MultiEdit(7, {}, f[4]).MultiEdit(8, {}, f[5])
            .Row().Edit(9, {}, f[6]).Name("Left Edge").Button(10, "Pick");
        Group("Colours")
            .Row().Combo(11, {}, f[7], {{"a", "b"}}).Button(12, "Save &As");
    }
    // clang-format on
};

TEST(AccessibleNamesTest, EveryBoxIsNamedByWhatAReaderOfThePageSeesBesideIt) {
    NamesPage page;
    page.show();
    const std::pair<int, const char*> names[] = {
        {1, "Label Name"},     // its caption
        {2, "Image File"},     // no caption: the button after it
        {4, "Font"},           // a button says its caption
        {5, "Font"},           // no caption: the button before it
        {6, "Images"},         // nothing beside it: the group's title
        {7, "Bang Commands"},  // the note above it
        {8, "Flags"},
        {9, "Left Edge"},  // named by its declaration, the button after it does not rename it
        {11, "Save As"},   // without the mnemonic marker
        {12, "Save As"},
    };
    for (const auto& [id, name] : names)
        EXPECT_EQ(gui::Control(&page, id)->accessibleName(), name) << id;
}

}  // namespace
