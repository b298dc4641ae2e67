// Polygons (family P, class PO), whose row carries a ';'-separated value list, and the
// V-family records (family V, class VX), whose row carries three texts.
#pragma once

#include "model/NEntityData.h"

extern int g_NPolyDataCount;
extern int g_NVxDataCount;

class NPolyData : public NEntityData {
public:
    // The argument is not used.
    explicit NPolyData(int unused = 0);
    ~NPolyData() override;

    // Sub-sub-class "u"; the model never types a polygon otherwise. Answers false.
    bool SetSubSubClass(const NString& code) override;

    // The list becomes the text, or gains ";" and the text.
    void AddValueText(const NString& text);
    const NString& GetValueText() const { return m_values; }
    void SetValueText(const NString& text) { m_values = text; }
    const NString& GetText() const { return m_text; }
    void SetText(const NString& text) { m_text = text; }
    // Five integers the model keeps but does not read; i from 0 to 4.
    int GetInteger(int i) const { return i >= 0 && i < 5 ? m_integers[i] : -1; }
    void SetInteger(int i, int value) {
        if (i >= 0 && i < 5) m_integers[i] = value;
    }

private:
    int m_integers[5] = {-1, -1, -1, -1, -1};
    NString m_text;
    NString m_values;
};

class NVxData : public NEntityData {
public:
    NVxData();
    ~NVxData() override;

    // Sub-sub-class "u". Answers false.
    bool SetSubSubClass(const NString& code) override;

    void SetTexts(const NString& text1, const NString& text2, const NString& text3);
    // Text i, 1 to 3; outside that range the empty text.
    const NString& GetText(int i) const;
    int GetInteger(int i) const { return i >= 0 && i < 5 ? m_integers[i] : -1; }
    void SetInteger(int i, int value) {
        if (i >= 0 && i < 5) m_integers[i] = value;
    }

private:
    NString m_texts[3];
    int m_integers[5] = {-1, -1, -1, -1, -1};
};
