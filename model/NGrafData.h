// Variables (family G): time series of a building (temperatures, powers, flow rates,
// activities, set points ...) held in a coded descriptor. The numeric kind decides class,
// type and sub-sub-class; controllers are also named by it.
#pragma once

#include "base/NArrays.h"
#include "base/NCodedString.h"
#include "model/NEntityData.h"

extern int g_NGrafDataCount;

class NGrafData : public NEntityData {
public:
    // Handles that make a variable a controller.
    static constexpr int kControllerHandle = 9;
    static constexpr int kSecondControllerHandle = 11;

    // Both arguments are not used.
    explicit NGrafData(int unused1 = 0, int unused2 = 0);
    ~NGrafData() override;

    // Stores the handle without the base's flag-1 rule, then renames a controller.
    void SetHandle(int handle) override;

    // The set-up of a new variable of that kind: mode, values and sub-sub-class, then
    // DefineFromKind. Answers false.
    bool SetUpKind(int kind, const NString& subSubClass);
    // Class, type, sub-sub-class and key from the kind (key "G" alone for a kind
    // without them), then UpdateController.
    void DefineFromKind(int kind);
    // Variables of handle 9 or 11: the controller's name and number from the kind.
    void UpdateController();

    const NCodedString& GetCodedString() const { return m_descriptor; }
    // The kind (variable code) the descriptor carries, read once per change of it.
    int GetCodedKind() const { return m_codedKind; }
    bool IsKindF() const { return m_descriptor.IsKindF(); }

    // Descriptor changes; each clears flag 3 when the descriptor is then a function.
    void AssignCodedString(const NCodedString& descriptor);
    void SetCodeText(const NString& text);
    void SetCodedText(const NString& text) { SetCodeText(text); }
    void SetMultiplierText(const NString& text);
    // A copy of the descriptor takes the text as its multiplier and is assigned back.
    void AdjustCodedString(const NString& text);
    // An integer list whose first value is the given one.
    void DefineCodedValues(int value);
    void SetFirstValue(int value);
    // Flag 3 cleared, then the descriptor becomes the function of the text.
    void SetFunction(const NString& text, int n);
    // Flags unchanged.
    void ConvertToReal(const NString& target);

    // An integer list gives max(value count, n) integers, padded with -1; any other
    // descriptor an empty array.
    void GetValueArray(NArray<int>& values, int n);
    // A one-valued activity series (kind 2) whose value is above 0.5.
    bool IsSwitchedOn() const;
    // CopyFrom, then descriptor, owner and name; nothing for the variable itself.
    void AssignDefinition(const NGrafData& source);

    // --- Modeller members (defined in modeller/model/) --------------------
    // A copy of the descriptor given the value 1, assigned back, then
    // DefineCodedValues(n).
    void UpdateCodedString(int n);
    // The descriptor text of the variable at end k of the element; "0" for a
    // null element or an end that is no variable.
    static NString GetCodedValueText(const NEntityData* element, int k);

    // The entity the variable belongs to: pointer, name ("-" for none) and number.
    NEntityData* GetOwner() const { return m_owner; }
    void SetOwner(NEntityData* owner);
    const NString& GetOwnerName() const { return m_ownerName; }
    void SetOwnerName(const NString& name) { m_ownerName = name; }
    int GetOwnerNumber() const { return m_ownerNumber; }
    void SetOwnerNumber(int number) { m_ownerNumber = number; }

private:
    void ClearFlag3IfFunction();
    // Every change of the descriptor ends here.
    void DescriptorChanged() { m_codedKind = m_descriptor.GetIntAt(4, 3); }

    NCodedString m_descriptor;
    NEntityData* m_owner = nullptr;
    NString m_ownerName;
    int m_ownerNumber = -1;
    int m_codedKind = -1;
};
