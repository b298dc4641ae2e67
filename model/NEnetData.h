// Network elements (family E): the nodes and connections of a building object's thermal
// network. A node (class ND) points to its material, a connection (class CN) to the
// variables that drive it. Elements live in their object's child ring.
#pragma once

#include "model/NEntityData.h"

extern int g_NEnetDataCount;

class NEnetData : public NEntityTextData {
public:
    // Node kinds; written in the row as F, R or x.
    static constexpr int kKindSurface = 1;
    static constexpr int kKindInner = 0;
    static constexpr int kKindUnset = 2;

    // Value texts take the defaults of the code ("MSK" has its own); the key stays the
    // base's until SetSubSubClass.
    explicit NEnetData(const NString& code);
    ~NEnetData() override;

    // Class CN or ND and the key "E" + class + code; an unknown code leaves the class
    // part empty and the sub-sub-class as it was. Answers false.
    bool SetSubSubClass(const NString& code) override;

    // "FT1" sets the first end, any other code the second; the number follows the entity
    // (-1 for null).
    void SetEnd(const NString& code, NEntityData* entity);
    // 1 gives the second end, any other index the first.
    NEntityData* GetEnd(int index) const;

    NEntityData* GetFirstEnd() const { return m_firstEnd; }
    NEntityData* GetSecondEnd() const { return m_secondEnd; }
    int GetFirstEndNumber() const { return m_firstEndNumber; }
    int GetSecondEndNumber() const { return m_secondEndNumber; }
    void SetFirstEnd(NEntityData* entity);
    void SetSecondEnd(NEntityData* entity);
    // One half of an end at a time, for rows whose numbers name nothing (yet).
    void SetFirstEndPointer(NEntityData* entity) { m_firstEnd = entity; }
    void SetSecondEndPointer(NEntityData* entity) { m_secondEnd = entity; }
    void SetFirstEndNumber(int number) { m_firstEndNumber = number; }
    void SetSecondEndNumber(int number) { m_secondEndNumber = number; }

    // 'F' kind 1, 'R' kind 0, anything else kind 2.
    void SetKindFromText(const NString& text);
    // "F", "R" or "x".
    NString GetKindLetter() const;
    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }
    bool IsNodeNotKind1() const { return IsClassND() && m_kind != kKindSurface; }

    // --- Modeller members (defined in modeller/model/) --------------------
    // k = 1 the second end, any other k the first; the number is -1 for null.
    void SetEndByIndex(int k, NEntityData* entity);
    // A node of kind other than 1 whose first end is a painting.
    bool IsLinkedNode() const;

    int GetNextNumber() const { return m_nextNumber; }
    void SetNextNumber(int number) { m_nextNumber = number; }
    int GetSpareNumber() const { return m_spareNumber; }
    void SetSpareNumber(int number) { m_spareNumber = number; }
    int GetRowValue14() const { return m_rowValue14; }
    void SetRowValue14(int value) { m_rowValue14 = value; }
    int GetRowValue15() const { return m_rowValue15; }
    void SetRowValue15(int value) { m_rowValue15 = value; }
    // Next element of the owner's chain as read from the row.
    int GetLinkNumber() const { return m_linkNumber; }
    void SetLinkNumber(int number) { m_linkNumber = number; }

    // Kind, value texts, the five numbers and both ends; the owner handle becomes -1.
    void CopyValues(const NEnetData& source);
    // CopyFrom of the base fields, then CopyValues; nothing for the element itself.
    void Assign(const NEnetData& source);

private:
    int m_nextNumber = -1;
    int m_spareNumber = -1;
    int m_rowValue14 = -1;
    int m_rowValue15 = -1;
    int m_linkNumber = -1;
    int m_kind = kKindUnset;
    NEntityData* m_firstEnd = nullptr;
    int m_firstEndNumber = -1;
    int m_secondEndNumber = -1;
    NEntityData* m_secondEnd = nullptr;
};
