// The scroll arithmetic of the owner-drawn views, without a display: an axis's range, the
// bars a view needs for its contents, where a key or the wheel moves the position and the
// position that brings a band of the contents into view.
#pragma once

#include <functional>

namespace platform::ui {

// One axis of the contents: how far they reach, how much of them the client shows (the
// page) and the step of one line. Positions run from 0 to Maximum().
struct NScrollAxis {
    int content = 0;
    int page = 0;
    int line = 1;

    int Maximum() const { return content > page ? content - page : 0; }
    int Clamp(int position) const;
    bool operator==(const NScrollAxis& other) const {
        return content == other.content && page == other.page && line == other.line;
    }
};

enum class NScrollKey { LineBack, LineForward, PageBack, PageForward, Start, End };

// The position a key moves to.
int ScrollForKey(NScrollKey key, int position, const NScrollAxis& axis);
// The position after the wheel turned by that many lines (positive: back, towards the start).
int ScrollForWheel(int lines, int position, const NScrollAxis& axis);
// The nearest position that shows the band [begin, end); its start when it is longer than
// the page.
int ScrollToShow(int begin, int end, int position, const NScrollAxis& axis);

// The contents for a client size: their width and height, the step of a line on each axis,
// the height at the top of the client that does not scroll (a header row), and whether
// they run sideways (columns filled top to bottom, one after the other), so that the up,
// down, page, Home and End keys move them sideways.
struct NScrollExtent {
    int width = 0;
    int height = 0;
    int lineWidth = 1;
    int lineHeight = 1;
    int fixedTop = 0;
    bool sideways = false;
};

// The bars a view shows and what is left of it for the client.
struct NScrollBars {
    bool sideways = false;
    bool horizontal = false;
    bool vertical = false;
    int clientWidth = 0;
    int clientHeight = 0;
    NScrollAxis x;
    NScrollAxis y;
    bool operator==(const NScrollBars& o) const {
        return sideways == o.sideways && horizontal == o.horizontal && vertical == o.vertical &&
               clientWidth == o.clientWidth && clientHeight == o.clientHeight && x == o.x && y == o.y;
    }
};

// A bar takes room from the client, which may make the other bar needed too (cells that
// flow again in a narrower client); once needed, a bar stays.
NScrollBars ResolveScrollBars(int width, int height, int barWidth, int barHeight,
                              const std::function<NScrollExtent(int, int)>& extent);

}  // namespace platform::ui
