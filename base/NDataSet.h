// NDataSet: the description of a set of data series for display: the time axis
// as a coded descriptor, the titles, and one record per value column naming the
// variable it shows.
#pragma once

#include <cstdint>

#include "base/NArrays.h"
#include "base/NCodedString.h"
#include "base/NString.h"

class NVLibData;

// One value column; with a variable code of 1 or more, label and unit are those
// of that variable in the variable library.
struct NDataColumn {
    int32_t variableCode = 0;
    int32_t number = 0;
    NString name;
    NString label;
    NString unit;
    uint8_t flag = 0;
    int32_t first = 0;
    int32_t second = 0;
    // The value range: lower and upper bound. A default record holds (0, -1), a
    // column added to a data set (-1, 0) until a range is given. A form reads them as
    // the data kind of the value text (the name) and the maximum length of that text.
    int32_t rangeStart = 0;
    int32_t rangeEnd = -1;
    // A form that edits the set shows no field for a left-out column and does not
    // let a read-only one be typed into.
    bool leftOut = false;
    bool readOnly = false;
};

class NDataSet {
public:
    NDataSet();

    NCodedString& GetDescriptor() { return m_descriptor; }
    const NCodedString& GetDescriptor() const { return m_descriptor; }

    int GetKind() const { return m_kind; }
    void SetKind(int kind) { m_kind = kind; }

    // The library that labels the columns of variables; not owned, may be null.
    const NVLibData* GetVariableLibrary() const { return m_variables; }
    void SetVariableLibrary(const NVLibData* variables) { m_variables = variables; }

    // Appends a column and returns its index (-1 when the set is full). A variable
    // code of 1 or more takes label and unit from the variable library, else the
    // given ones; the name loses its trailing decimal zeros.
    int AddColumn(int variableCode, const NString& name, const NString& label, const NString& unit, uint8_t flag,
                  int first, int second);
    // AddColumn with no unit, then the range lower to upper.
    int AddColumnWithRange(int variableCode, const NString& name, const NString& label, int& lower, int upper,
                           int flag);
    // An index outside the columns does nothing.
    void SetColumnName(const int& index, const NString& name);

    NArray<NDataColumn>& GetColumns() { return m_columns; }
    const NArray<NDataColumn>& GetColumns() const { return m_columns; }
    // Frees the column records and their buffer.
    void DestroyColumns() { m_columns.Resize(0); }

    const NString& GetWindowTitle() const { return m_windowTitle; }
    void SetWindowTitle(const NString& title) { m_windowTitle = title; }
    const NString& GetDataTitle() const { return m_dataTitle; }
    void SetDataTitle(const NString& title) { m_dataTitle = title; }

    // The widths of a form's label, field and unit columns, in pixels, and the
    // help id of the form.
    void SetColumnWidths(int label, int field, int unit) {
        m_labelWidth = label;
        m_fieldWidth = field;
        m_unitWidth = unit;
    }
    int GetLabelWidth() const { return m_labelWidth; }
    int GetFieldWidth() const { return m_fieldWidth; }
    int GetUnitWidth() const { return m_unitWidth; }
    int GetHelpId() const { return m_helpId; }
    void SetHelpId(int id) { m_helpId = id; }

private:
    NCodedString m_descriptor;
    NString m_typeText;
    int32_t m_kind = 1;
    NArray<NDataColumn> m_columns;
    NString m_texts[2];
    NString m_windowTitle;
    NString m_dataTitle;
    const NVLibData* m_variables = nullptr;
    int m_labelWidth = 0;
    int m_fieldWidth = 0;
    int m_unitWidth = 0;
    int m_helpId = 0;
};
