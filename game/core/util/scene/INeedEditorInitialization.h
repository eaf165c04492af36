#pragma once

namespace Game::Core {

// The set-up step that fills an asset's or a component's authored
// references. There is no editor here: what calls it does so at run time,
// where the step must be harmless to repeat.
class INeedEditorInitialization {
public:
    virtual ~INeedEditorInitialization() = default;
    virtual void EditorInitialization() = 0;

protected:
    INeedEditorInitialization() = default;
    INeedEditorInitialization(const INeedEditorInitialization&) = default;
    INeedEditorInitialization& operator=(const INeedEditorInitialization&) = default;
};

} // namespace Game::Core
