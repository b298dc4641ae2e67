// Scroll ranges, key and wheel steps, bringing a band into view and choosing the bars.

#include "platform/ui/NOwnerDrawnViewScroll.h"

#include <algorithm>

namespace platform::ui {

int NScrollAxis::Clamp(int position) const {
    return std::clamp(position, 0, Maximum());
}

int ScrollForKey(NScrollKey key, int position, const NScrollAxis& axis) {
    const int line = std::max(axis.line, 1);
    // A page keeps one line of the previous page in sight, and moves a line at least.
    const int page = std::max(axis.page - line, line);
    switch (key) {
        case NScrollKey::LineBack:
            return axis.Clamp(position - line);
        case NScrollKey::LineForward:
            return axis.Clamp(position + line);
        case NScrollKey::PageBack:
            return axis.Clamp(position - page);
        case NScrollKey::PageForward:
            return axis.Clamp(position + page);
        case NScrollKey::Start:
            return 0;
        case NScrollKey::End:
            return axis.Maximum();
    }
    return axis.Clamp(position);
}

int ScrollForWheel(int lines, int position, const NScrollAxis& axis) {
    const long long moved =
        static_cast<long long>(position) - static_cast<long long>(lines) * std::max(axis.line, 1);
    return static_cast<int>(std::clamp<long long>(moved, 0, axis.Maximum()));
}

int ScrollToShow(int begin, int end, int position, const NScrollAxis& axis) {
    if (begin < position || end - begin > axis.page) return axis.Clamp(begin);
    if (end > position + axis.page) return axis.Clamp(end - axis.page);
    return axis.Clamp(position);
}

NScrollBars ResolveScrollBars(int width, int height, int barWidth, int barHeight,
                              const std::function<NScrollExtent(int, int)>& extent) {
    NScrollBars bars;
    NScrollExtent e;
    for (;;) {
        bars.clientWidth = std::max(width - (bars.vertical ? barWidth : 0), 0);
        bars.clientHeight = std::max(height - (bars.horizontal ? barHeight : 0), 0);
        e = extent(bars.clientWidth, bars.clientHeight);
        const bool horizontal = bars.horizontal || e.width > bars.clientWidth;
        const bool vertical = bars.vertical || e.height > bars.clientHeight - e.fixedTop;
        if (horizontal == bars.horizontal && vertical == bars.vertical) break;
        bars.horizontal = horizontal;
        bars.vertical = vertical;
    }
    bars.sideways = e.sideways;
    bars.x = {e.width, bars.clientWidth, e.lineWidth};
    bars.y = {e.height, std::max(bars.clientHeight - e.fixedTop, 0), e.lineHeight};
    return bars;
}

}  // namespace platform::ui
