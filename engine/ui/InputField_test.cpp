/*
 * Drives an input field through simulated taps and typed characters, and compares its state and
 * the events it raised with what is expected. The rig's listeners append each event to two lists,
 * so the tests can check the order and number of notifications as well as the final text. Typed
 * characters take effect when a frame runs, which Type does itself. The cases cover starting and
 * ending editing, the ways focus is lost, and erasing characters of more than one byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiTreeDump.h"
#include "engine/ui/testing/UiRig.h"

namespace engine::InputField_test {
namespace {

using testing::UiRig;

// What the field told. A base before the UI rig, so that it outlives the
// scene: a field still being edited ends its editing as the scene goes.
struct FieldLog {
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

// A name field in the lower left corner, with what it tells.
struct FieldRig : FieldLog, UiRig {
    // Built after the UiRig base, which has to exist before root() can be called.
    InputField* field = UiFactory::CreateInputField("Name", root(), "Your name");

    FieldRig() {
        Place(field->rectTransform(), Rect(0, 0, 400, 100));
        field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
        field->onEndEdit.AddListener([this](const std::string& text) { ends.push_back(text); });
        Frame();
    }
    // The centre of the 400 by 100 field, so the tap lands inside it.
    void TapField() { TapAt({200, 50}); }
    // The keyboard's characters, delivered on the next frame.
    void Type(const std::string& characters) {
        input.TypeText(characters);
        Frame();
    }
    bool PlaceholderShown() const { return field->placeholder->gameObject()->activeSelf(); }
};

TEST(InputField, ATapStartsEditingAndTheKeyboardsDoneEndsItWithTheText) {
    FieldRig ui;
    EXPECT_TRUE(ui.PlaceholderShown());
    ui.Type("ignored");
    EXPECT_EQ(ui.field->text(), "") << "a field not being edited takes no characters";
    ui.TapField();
    ASSERT_TRUE(ui.field->isFocused());
    ui.Type("Ann");
    // The backspace takes the "a" typed just before it, so "Ann" becomes "Annie" within one frame.
    ui.Type("a\bie");
    EXPECT_EQ(ui.field->text(), "Annie");
    EXPECT_EQ(ui.field->textComponent->text(), "Annie");
    EXPECT_FALSE(ui.PlaceholderShown());
    EXPECT_TRUE(ui.ends.empty()) << "still editing";
    ui.Type("\n");
    EXPECT_FALSE(ui.field->isFocused());
    // One entry for each frame that changed the text: the passing "Anna" isn't reported, and the
    // line break adds nothing because the text stays the same.
    EXPECT_EQ(ui.changes, (std::vector<std::string>{"Ann", "Annie"}));
    EXPECT_EQ(ui.ends, (std::vector<std::string>{"Annie"}));
}

TEST(InputField, EditingEndsOnAPressElsewhereOrWhenSwitchedOffButNotOnAPressOnItself) {
    struct Case {
        const char* name;
        void (*end)(FieldRig&);
        bool ends;
    };
    const std::vector<Case> cases = {
        {"a tap on the field itself", [](FieldRig& ui) { ui.TapField(); }, false},
        {"a tap elsewhere", [](FieldRig& ui) { ui.TapAt({700, 700}); }, true},
        {"the field switched off", [](FieldRig& ui) { ui.field->gameObject()->SetActive(false); }, true},
        {"the field made not interactable",
         [](FieldRig& ui) {
             ui.field->SetInteractable(false);
             // Update is what notices the lost interactability, so a frame has to run. Switching
             // the object off needs none, as OnDisable ends the editing.
             ui.Frame();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so neither focus nor logged events carry over.
        FieldRig ui;
        ui.TapField();
        ui.Type("Bo");
        c.end(ui);
        EXPECT_EQ(ui.field->isFocused(), !c.ends);
        // The tap that started editing and the typing of "Bo" must log no end of their own; the
        // list holds one entry or none.
        EXPECT_EQ(ui.ends, c.ends ? std::vector<std::string>{"Bo"} : std::vector<std::string>{});
    }
}

TEST(InputField, BackspaceTakesWholeCharactersAndAnEmptiedFieldShowsThePlaceholder) {
    FieldRig ui;
    ui.field->SetTextWithoutNotify("Zoë");
    EXPECT_TRUE(ui.changes.empty());
    EXPECT_FALSE(ui.PlaceholderShown());
    ui.TapField();
    ui.Type("\b");
    EXPECT_EQ(ui.field->text(), "Zo") << "the two bytes of ë go together";
    // Two backspaces take "o" and "Z", the third finds the text empty, and the tab is dropped as a
    // code below 0x20.
    ui.Type("\b\b\b\t");
    EXPECT_EQ(ui.field->text(), "") << "past the start nothing is left to take; control characters are not typed";
    EXPECT_TRUE(ui.PlaceholderShown());
    EXPECT_NE(UiTreeDump::Dump(ui.field->gameObject()).find("InputField editing"), std::string::npos);
}

} // namespace
} // namespace engine::InputField_test
