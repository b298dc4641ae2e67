// The list of open building windows.
#include "modeller/shell/NBuildingWindowList.h"

#include <cstring>

// Keeps pointers to windows in their order of opening and walks them one by one for each search.
// It deletes no window, so a window must be removed before it is destroyed, or a later walk would
// follow a dead pointer.
platform::ui::NPoint NBuildingWindowList::CascadeOffset(int n) {
    return {(n + 1) * kCascadeStep, (n + 1) * kCascadeStep};
}

int NBuildingWindowList::Append(NOpenBuildingWindow* window) {
    const int before = m_cells.GetCount();
    m_cells.InsertAt(before, Cell{window});
    return before;
}

NOpenBuildingWindow* NBuildingWindowList::GetAt(int i) const {
    const Cell* cell = m_cells.GetAt(i);
    return cell ? cell->window : nullptr;
}

NOpenBuildingWindow* NBuildingWindowList::FindByPath(const NString& path) const {
    for (int i = 0; i < m_cells.GetCount(); ++i) {
        NOpenBuildingWindow* window = GetAt(i);
        const NString& own = window->GetFilePath();
        // Equal lengths are checked first, so memcmp stays within both texts. An empty path
        // matches the first window that has no file yet.
        if (own.GetLength() == path.GetLength() && std::memcmp(own.GetText(), path.GetText(), path.GetLength()) == 0)
            return window;
    }
    return nullptr;
}

bool NBuildingWindowList::Remove(const NOpenBuildingWindow* window) {
    for (int i = 0; i < m_cells.GetCount(); ++i) {
        if (GetAt(i) != window) continue;
        m_cells.RemoveAt(i);
        return true;
    }
    return false;
}

bool NBuildingWindowList::AnyModified() const {
    for (int i = 0; i < m_cells.GetCount(); ++i) {
        if (GetAt(i)->IsModelModified()) return true;
    }
    return false;
}
