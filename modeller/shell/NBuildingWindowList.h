// The main window's list of open building windows, in the order of opening, and its rules:
// the cascade of new windows, the exact search by file path, and removal that keeps order.
#pragma once

#include "base/NList.h"
#include "base/NString.h"
#include "platform/ui/NUiMessages.h"
#include "platform/ui/NUiTypes.h"

// What the main window needs of an open building window. Deleting it destroys the window.
class NOpenBuildingWindow {
public:
    virtual ~NOpenBuildingWindow() = default;
    virtual platform::ui::NWindowHandle GetHandle() const = 0;
    // The full path of the window's file; empty for a new building.
    virtual const NString& GetFilePath() const = 0;
    virtual bool IsModelModified() const = 0;
};

class NBuildingWindowList {
public:
    // Pixels between the corners of successive building windows.
    static constexpr int kCascadeStep = 20;

    NBuildingWindowList() = default;
    NBuildingWindowList(const NBuildingWindowList&) = delete;
    NBuildingWindowList& operator=(const NBuildingWindowList&) = delete;

    // Where a window opens when n windows were opened before it: ((n + 1) x 20, (n + 1) x 20).
    static platform::ui::NPoint CascadeOffset(int n);

    // Appends a cell; gives the number of windows before it.
    int Append(NOpenBuildingWindow* window);
    // The first window whose file path equals the path byte for byte; null when none does.
    NOpenBuildingWindow* FindByPath(const NString& path) const;
    // Takes the window's cell out, the others keeping their order; false when it has none.
    bool Remove(const NOpenBuildingWindow* window);
    bool AnyModified() const;

    int GetCount() const { return m_cells.GetCount(); }
    NOpenBuildingWindow* GetAt(int i) const;
    // The cells go; the windows stay.
    void Release() { m_cells.RemoveAll(); }

private:
    struct Cell {
        NOpenBuildingWindow* window = nullptr;
    };
    NList<Cell> m_cells;
};
