// Radio buttons: check boxes that belong to a group, where checking one
// unchecks the others and clicking a checked one leaves it checked. The group
// holds and owns its buttons, selects by index or id, and enables, shows and
// hides them together.
#pragma once
#include "zellib/zelCheckBox.h"
#include "zellib/zelList.h"

#include <cstdint>

class zelRadioButtonGroup;

class zelRadioButton : public zelCheckBox {
public:
    zelRadioButton() = default;
    ~zelRadioButton() override;

    // Selects this button through its group; a checked one stays checked.
    void Toggle() override;
    // Unchecks the rest of the group first.
    void Check() override;

    zelRadioButtonGroup* GetGroup() const { return m_pGroup; }

private:
    friend class zelRadioButtonGroup;
    zelRadioButtonGroup* m_pGroup = nullptr;
};

class zelRadioButtonGroup : public zelFeature {
public:
    zelRadioButtonGroup() = default;
    // Deletes every button.
    ~zelRadioButtonGroup() override;

    void Hide() override;
    void Show() override;

    // Appends a button not yet held; it gets this group and the group's plane.
    void AddButton(zelRadioButton* button);
    int32_t Size() const { return m_oButtons.Size(); }
    zelRadioButton* At(int32_t index) const;
    zelRadioButton* FindById(int32_t id) const;
    zelRadioButton* GetSelected() const;
    int32_t GetSelectedIndex() const;
    int32_t GetSelectedId() const;
    void SelectIndex(int32_t index);
    void SelectId(int32_t id);
    void ClearAll();
    void UncheckOthers(int32_t id);
    void EnableAll();
    void DisableAll();
    void EnableId(int32_t id);
    void DisableId(int32_t id);
    // Empties the list; the buttons stay and keep their group.
    void RemoveAll();
    void DeleteAll();

private:
    zelList m_oButtons;
};
