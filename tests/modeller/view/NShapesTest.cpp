// Shapes, the drawing's adders, the axes' ticks and texts, charts and the wall drawing,
// checked on the recording painter.
#include "modeller/thermal/NMatrix.h"
#include "modeller/view/CChart.h"
#include "modeller/view/CWallDrawing.h"
#include "modeller/view/NShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::ui::NPoint;
using platform::ui::NRecordingPainter;
using platform::ui::NRect;

// World and device units the same (the guards keep the scale a hair above 1).
NViewMapping Identity() {
    NViewMapping m;
    m.SetWindowExtent(1000, 1000);
    // The viewport is one unit larger than the window on purpose. With a scale just below 1 a
    // coordinate such as 100 would lose its fraction and land on 99. UpdateScales runs here
    // because the tests use the result as a const mapping.
    m.SetViewportExtent(1001, 1001);
    m.UpdateScales();
    return m;
}

// Counts the calls that start with the prefix: rfind with position 0 tries a match at the very
// start and nowhere else. The trailing space in prefixes such as "line " keeps longer words out.
int Count(const std::vector<std::string>& calls, const std::string& prefix) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

// Collects the shapes of one class, oldest first. New shapes go in at index 0, so the walk runs
// from the last index down and the results follow the order of creation. The pointers are borrowed
// and end with the drawing's shapes.
template <class T>
std::vector<T*> ShapesOf(const CDrawObject& d) {
    std::vector<T*> out;
    for (int i = d.GetShapeCount() - 1; i >= 0; --i) {
        if (auto* s = dynamic_cast<T*>(d.GetShape(i))) out.push_back(s);
    }
    return out;
}

TEST(DrawingAdders, CreateEachKindAtTheHead) {
    CDrawObject d;
    EXPECT_EQ(d.AddElement(9), nullptr) << "unknown kind on an empty list";
    const struct {
        int kind;
        const char* className;
    } cases[] = {{2, "NShpLine"}, {3, "NShpPolyLine"}, {4, "NShpRectangle"}, {5, "NShpDisk"}, {6, "NShpText"}};
    for (const auto& c : cases) {
        NShape* s = d.AddElement(c.kind);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->GetKind(), c.kind);
        EXPECT_STREQ(s->GetRuntimeClass().className, c.className);
        EXPECT_EQ(d.GetShape(0), s);
    }
    // An unknown kind adds nothing and returns whatever is at the head, which is null on an empty
    // list. A non-null result is therefore no proof that a shape was created; the count below
    // stays at 5.
    EXPECT_EQ(d.AddElement(7), d.GetShape(0)) << "an unknown kind gives the head";
    EXPECT_EQ(d.GetShapeCount(), 5);

    // Without colours the rectangle gets a black pen and a pale brush, and both hit flags are off,
    // so the hit test passes it by until a flag is set.
    NShpRectangle* plain = d.AddRectangle(NRect{1, 2, 3, 4});
    EXPECT_EQ(plain->GetPen()->colour, 0x000000u);
    EXPECT_EQ(plain->GetBrush()->colour, 0x80FFFFu);
    EXPECT_FALSE(plain->GetHitFlag(0));
    EXPECT_FALSE(plain->GetHitFlag(1));
    EXPECT_TRUE(plain->frame);
    NShpRectangle* tagged = d.AddRectangle(NRect{1, 2, 3, 4}, 0x112233, 0x445566, 7);
    EXPECT_EQ(tagged->GetPen()->colour, 0x112233u);
    EXPECT_EQ(tagged->GetBrush()->colour, 0x445566u);
    EXPECT_EQ(tagged->GetTag(), 7);
    GElement owner;
    owner.SetName("Brique");
    // The text is filled from the owner's name; without an owner it is empty. The final false
    // leaves the hit flags off.
    NShpText* text = d.AddText(NRect{0, 0, 10, 10}, 15, 16, &owner, 3, false);
    EXPECT_STREQ(text->text.GetText(), "Brique");
    EXPECT_EQ(text->horizontalAlign, 6);
    EXPECT_EQ(text->verticalAlign, 6);
    EXPECT_FALSE(text->GetHitFlag(1));
    EXPECT_STREQ(d.AddText(NRect{}, 15, 16, nullptr, 0, true)->text.GetText(), "");
    // The last argument is a palette index: 14 gives 0xFF0000.
    NShpLine* line = d.AddLine({1, 2}, {3, 4}, 14);
    EXPECT_EQ(line->GetPen()->colour, 0xFF0000u);
    d.RemoveAll();
    EXPECT_EQ(d.GetShapeCount(), 0);
}

TEST(Shapes, PolylineDrawsFromItsFirstIndexUpToTheLimit) {
    const NViewMapping m = Identity();
    NShpPolyLine one;
    // A single point makes no segment, so not even a move may be painted.
    one.Points().push_back({5, 5});
    NRecordingPainter p1;
    one.Draw(p1, m);
    EXPECT_TRUE(p1.Calls().empty());

    NShpPolyLine many;
    many.Points().resize(32500);
    for (int i = 0; i < 32500; ++i) many.Points()[i] = {static_cast<float>(i), 1.0f};
    NRecordingPainter p2;
    many.Draw(p2, m);
    EXPECT_EQ(Count(p2.Calls(), "move "), 1);
    // Drawing stops after 32000 points: one move and 31999 lines, so the last point drawn has
    // index 31999 and the other 500 are left out.
    EXPECT_EQ(Count(p2.Calls(), "line "), 31999);
    const NPoint last = m.ToDevicePoint({31999, 1});
    // The last line is looked for one place before the end, because one more call follows it.
    EXPECT_EQ(p2.Calls().end()[-2], "line " + std::to_string(last.x) + " " + std::to_string(last.y));

    many.SetVisible(false);
    NRecordingPainter p3;
    many.Draw(p3, m);
    EXPECT_TRUE(p3.Calls().empty());
}

TEST(Shapes, FramedRectangleWithTextFramesTheTextOnly) {
    const NViewMapping m = Identity();
    NShpRectangle r;
    r.SetColour(0x00FF00);
    r.rect = {100, 100, 200, 150};
    r.frame = true;
    r.text = "A";
    NRecordingPainter withText;
    r.Draw(withText, m);
    // "A" measures 6 x 8 on the recording painter: a 10 x 12 frame in the middle.
    EXPECT_EQ(Count(withText.Calls(), "rectangle "), 1);
    // The rectangle's centre is (150, 125). Half of 10 x 12 on each side gives 145 to 155 and 119
    // to 131, so the rectangle's own outline is not drawn.
    EXPECT_NE(std::find(withText.Calls().begin(), withText.Calls().end(), "rectangle 145 119 155 131"),
              withText.Calls().end());

    // With no text to frame, the frame goes round the rectangle itself.
    r.text = "";
    NRecordingPainter empty;
    r.Draw(empty, m);
    EXPECT_NE(std::find(empty.Calls().begin(), empty.Calls().end(), "rectangle 100 100 200 150"), empty.Calls().end());
    EXPECT_EQ(empty.Calls().back(), "pen 0 1 000000") << "the black pen is selected back";

    r.text = "AB";
    r.verticalText = true;
    NRecordingPainter vertical;
    r.Draw(vertical, m);
    // Stacking the characters keeps one frame round the whole text, not one per character.
    EXPECT_EQ(Count(vertical.Calls(), "rectangle "), 1);
    EXPECT_EQ(Count(vertical.Calls(), "text in "), 2) << "one character per line";

    // A coloured text leaves black text for the shapes drawn after it.
    NShpText t;
    t.SetColour(0x808080);
    t.text = "x";
    // Both shapes share one painter, because the text colour is painter state that outlives the
    // shape that set it.
    NRecordingPainter after;
    t.Draw(after, m);
    r.Draw(after, m);
    // The search runs from the back, so a smaller distance from rbegin means a later call: the
    // last change to black must come after the last change to grey.
    const auto last = std::find(after.Calls().rbegin(), after.Calls().rend(), "text colour 000000");
    const auto grey = std::find(after.Calls().rbegin(), after.Calls().rend(), "text colour 808080");
    ASSERT_NE(last, after.Calls().rend());
    EXPECT_LT(last - after.Calls().rbegin(), grey - after.Calls().rbegin()) << "black after the grey";
}

TEST(Shapes, OnlyRectanglesAndTextsAreHit) {
    CDrawObject d;
    // The text is added first, so the line and the disk put in front of it push it to index 2.
    // Both of them pass through (10, 10), yet the hit goes to the text behind.
    d.AddText(NRect{0, 0, 50, 50}, 15, 16, nullptr, 0, true);
    d.AddLine({0, 0}, {50, 50}, 15);
    NShpDisk* disk = static_cast<NShpDisk*>(d.AddElement(5));
    disk->centre = {10, 10};
    disk->radius = 10;
    EXPECT_EQ(d.HitTest({10, 10}, 0), d.GetShape(2));
    EXPECT_EQ(d.HitTest({50, 10}, 0), nullptr) << "right edge excluded";
    NShpRectangle reversed;
    // Left is above right and top above bottom here; the shape must order its edges before it
    // compares.
    reversed.rect = {50, 50, 0, 0};
    EXPECT_TRUE(reversed.HitTest({10, 10})) << "the rectangle is normalised";
}

TEST(Axis, HorizontalAxisTicksTextsAndTitle) {
    NAxisDrawing axis;
    axis.SetSpan({153, 500}, {939, 500});
    axis.SetTitleFlag(true);
    axis.BuildLabels();
    const auto lines = ShapesOf<NShpLine>(axis);
    // The axis itself comes first, followed by six ticks that divide it into five parts.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0]->from, (NPoint{153, 500}));
    EXPECT_EQ(lines[0]->to, (NPoint{939, 500}));
    // The span is 786 and tick i lies at 153 + 786 * i / 5 in whole numbers: 157.2 gives 310 and
    // 628.8 gives 781. The last tick falls exactly on the end point.
    const int ticks[] = {153, 310, 467, 624, 781, 939};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(lines[i + 1]->from, (NPoint{ticks[i], 485})) << i;
        EXPECT_EQ(lines[i + 1]->to, (NPoint{ticks[i], 500})) << i;
    }
    const auto texts = ShapesOf<NShpText>(axis);
    ASSERT_EQ(texts.size(), 4u);
    // Texts are created in the order end, start, middle; the middle anchor is (153 + 939) / 2 =
    // 546.
    const int anchors[] = {939, 153, 546};
    for (int i = 0; i < 3; ++i) {
        EXPECT_STREQ(texts[i]->text.GetText(), "TODO");
        EXPECT_EQ((texts[i]->rect.left + texts[i]->rect.right) / 2, anchors[i]);
        EXPECT_EQ(texts[i]->rect.Width(), 120);
        // The box is 70 high and ends 32 from the axis, which keeps it clear of the 15-long ticks.
        EXPECT_EQ(texts[i]->rect.top, 500 - 102);
        EXPECT_EQ(texts[i]->rect.bottom, 500 - 32);
        EXPECT_EQ(texts[i]->horizontalAlign, 6);
        EXPECT_EQ(texts[i]->verticalAlign, 0);
    }
    EXPECT_EQ(axis.GetEndLabel(), texts[0]);
    EXPECT_EQ(axis.GetStartLabel(), texts[1]);
    ASSERT_EQ(axis.GetTitleShape(), texts[3]);
    EXPECT_STREQ(texts[3]->text.GetText(), "Label Axe");
    // The title is centred halfway between the middle and end anchors: (546 + 939) / 2 = 742 in
    // whole numbers. Its bottom edge meets the top of the label boxes at 398.
    EXPECT_EQ((texts[3]->rect.left + texts[3]->rect.right) / 2, 742);
    EXPECT_EQ(texts[3]->rect.Width(), 300);
    EXPECT_EQ(texts[3]->rect.bottom, 500 - 70 - 32);
    EXPECT_EQ(texts[3]->horizontalAlign, 2);
}

TEST(Axis, VerticalAxisTicksEverySixtyAndNoTitleWithoutTheFlag) {
    NAxisDrawing axis;
    axis.SetOrientation(NAxisDrawing::kVertical);
    axis.SetSpan({153, 400}, {153, 100});
    axis.BuildLabels();
    const auto lines = ShapesOf<NShpLine>(axis);
    ASSERT_EQ(lines.size(), 7u);
    // The axis runs from 400 to 100, so the step is -60. The ticks must follow the direction of
    // the span and not assume a growing coordinate.
    const int ticks[] = {400, 340, 280, 220, 160, 100};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(lines[i + 1]->from, (NPoint{138, ticks[i]})) << i;
        EXPECT_EQ(lines[i + 1]->to, (NPoint{153, ticks[i]})) << i;
    }
    const auto texts = ShapesOf<NShpText>(axis);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(axis.GetTitleShape(), nullptr);
    EXPECT_EQ(texts[0]->rect.right, 153 - 30) << "right edge 15 + spacing left of the anchor";
    EXPECT_EQ((texts[0]->rect.top + texts[0]->rect.bottom) / 2, 100);
    EXPECT_EQ(texts[0]->horizontalAlign, 2);
    EXPECT_EQ(texts[0]->verticalAlign, 6);

    axis.SetTitleFlag(true);
    // Building again replaces the shapes, so the pointers gathered in lines and texts must not be
    // used from here on. The new total of 11 is one axis line, six ticks, three texts and the
    // title.
    axis.BuildLabels();
    ASSERT_NE(axis.GetTitleShape(), nullptr);
    EXPECT_EQ(axis.GetTitleShape()->rect.left, 3);
    // The end label's right edge is at 123, so the title reaches 138, where the ticks begin.
    EXPECT_EQ(axis.GetTitleShape()->rect.right, axis.GetEndLabel()->rect.right + 15);
    EXPECT_EQ(axis.GetTitleShape()->horizontalAlign, 6);
    EXPECT_EQ(axis.GetShapeCount(), 11) << "labels built again replace the old ones";
}

TEST(Chart, FrameAxesCurvesAndHitOrder) {
    // The layout values are set by a free function and not through the chart, so this call has to
    // come before the constructor that lays out the frame and axes.
    SetChartLayoutDefaults();
    CChart chart(1002, 1000, 1000, true, true);
    EXPECT_EQ(chart.GetFrameTopLeft(), (NPoint{153, 192}));
    EXPECT_EQ(chart.GetFrameBottomRight(), (NPoint{939, 949}));
    // Axis 0 spans the frame's width, 153 to 939, so its ticks and the inner grid share the same
    // positions.
    EXPECT_EQ(chart.Axis(0).GetStart(), (NPoint{153, 192}));
    EXPECT_EQ(chart.Axis(0).GetEnd(), (NPoint{939, 192}));
    ASSERT_NE(chart.Axis(0).GetTitleShape(), nullptr);
    EXPECT_STREQ(chart.Axis(0).GetTitleShape()->text.GetText(), "Axe en X");
    ASSERT_NE(chart.Axis(2).GetTitleShape(), nullptr);
    EXPECT_STREQ(chart.Axis(2).GetTitleShape()->text.GetText(), "TODO");
    // An axis without shapes is a normal state; its label pointers are not to be relied on.
    EXPECT_EQ(chart.Axis(1).GetShapeCount(), 0);
    EXPECT_EQ(chart.Axis(3).GetShapeCount(), 11);

    ASSERT_EQ(chart.GetCurveCount(), 4);
    const unsigned colours[] = {0xA8A8A8, 0xFF0000, 0x0000FF, 0x000000};
    for (int i = 0; i < 4; ++i) {
        // Curves exist from the start but stay hidden, so a chart without data shows its frame and
        // axes alone.
        EXPECT_FALSE(chart.Curve(i)->IsVisible());
        EXPECT_EQ(chart.Curve(i)->GetPen()->colour, colours[i]);
    }
    EXPECT_EQ(chart.Curve(0)->GetPen()->style, platform::ui::NPenStyle::Dot);
    EXPECT_EQ(chart.ViewMapping().GetMode(), 1002);
    EXPECT_FLOAT_EQ(chart.Axis(2).ViewMapping().GetWindowOrigin(1), 1000.0f);

    const auto grid = ShapesOf<NShpLine>(chart.Inner());
    ASSERT_EQ(grid.size(), 4u);
    // Four lines divide the frame into fifths, at 310 to 781, in line with the inner ticks of axis
    // 0. The product is taken before the division: 786 * 4 / 5 = 628, while 786 / 5 * 4 would also
    // give 628 here but drifts for other widths.
    EXPECT_EQ(grid[0]->from.x, 153 + 786 / 5);
    EXPECT_EQ(grid[3]->from.x, 153 + 786 * 4 / 5);
    chart.SetSize(1002, 1000, 1000);
    EXPECT_EQ(chart.GetCurveCount(), 4);
    // The chart's own list holds just the four curves; axes and grid are kept in drawings of their
    // own. Curve pointers taken before SetSize are no longer valid after it.
    EXPECT_EQ(chart.GetShapeCount(), 4) << "a new size replaces the curves";
    chart.Clear();
    const auto layers = ShapesOf<NShpLine>(chart.Inner());
    // Clear replaces the four grid lines with the three right-hand boundaries of the layers. The
    // fixed layers are 200, 50 and 10, so the first boundary is 153 + 786 * 200 / 260 = 757.
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0]->from.x, 153 + 786 * 200 / 260);
    EXPECT_EQ(layers[2]->from.x, 939);
    // The boundaries of a given wall; one of no thickness keeps the fixed layers.
    const struct {
        // Boundaries lie at the running sum over the total: 200 of 400 gives 546 and 250 of 400
        // gives 644. A negative thickness counts as zero, so in the second wall the first two
        // boundaries coincide at 546.
        float thickness[3];
        int boundaries[3];
    } walls[] = {
        {{200, 50, 150}, {153 + 786 * 200 / 400, 153 + 786 * 250 / 400, 939}},
        {{100, -1, 100}, {153 + 786 / 2, 153 + 786 / 2, 939}},
        {{0, 0, 0}, {153 + 786 * 200 / 260, 153 + 786 * 250 / 260, 939}},
    };
    for (const auto& w : walls) {
        chart.Clear(w.thickness);
        const auto lines = ShapesOf<NShpLine>(chart.Inner());
        ASSERT_EQ(lines.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(lines[i]->from.x, w.boundaries[i]) << w.thickness[0] << " " << i;
    }

    // An axis text over a chart rectangle at the same place wins.
    NShpText* endLabel = chart.Axis(0).GetEndLabel();
    // The rectangle is copied so that the chart's own shape gets exactly the label's place. That
    // shape is the newer one, yet the label is found, so the axes are asked before the chart's own
    // list.
    const NRect r = endLabel->rect;
    chart.AddRectangle(r, 4, 4);
    EXPECT_EQ(chart.HitTest({r.left + 1, r.top + 1}, 0), endLabel);
    // This way of adding leaves hit flag 0 on, unlike the adder without colours.
    NShpRectangle* own = chart.AddRectangle(NRect{400, 500, 600, 700}, 4, 4);
    EXPECT_EQ(chart.HitTest({500, 600}, 0), own) << "away from the axes the chart's own rectangle";

    std::unique_ptr<NDrawRoot> cad(CADDrawing::kRuntimeClass.CreateObject());
    EXPECT_STREQ(cad->GetRuntimeClass().className, "CADDrawing");
}

TEST(WallDrawing, ThreeLayerRectanglesWithMinimumShare) {
    // The array is changed in place, hence the named variable in place of a temporary.
    std::array<float, 3> shares = {200, 50, 10};
    EXPECT_EQ(NormaliseLayerShares(shares), 8);
    CWallDrawing wall;
    // The second round shows that Rebuild replaces the rectangles: three must remain, not six.
    for (int round = 0; round < 2; ++round) {
        wall.Rebuild();
        ASSERT_EQ(wall.GetShapeCount(), 3);
        const auto rects = ShapesOf<NShpRectangle>(wall);
        ASSERT_EQ(rects.size(), 3u);
        // The layers share a width of 750 starting at 125. By thickness alone the third would get
        // 28 (10 of 260), but it is raised to 50. The other two split the remaining 700 as 4 to 1,
        // drawn as 559 and 139 because fractions are dropped; this is why the wall ends at 873 and
        // not at 875.
        const struct {
            int left, right;
            const char* text;
            unsigned colour;
        } cases[] = {{125, 684, "Mate 1", 0x35356E}, {684, 823, "Mate 2", 0xC8C8C8}, {823, 873, "Mate 3", 0xFFFFFF}};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(rects[i]->rect, (NRect{cases[i].left, 166, cases[i].right, 875})) << i;
            EXPECT_STREQ(rects[i]->text.GetText(), cases[i].text);
            EXPECT_TRUE(rects[i]->frame);
            EXPECT_EQ(rects[i]->GetPen()->colour, cases[i].colour);
            EXPECT_EQ(rects[i]->GetBrush()->colour, cases[i].colour);
        }
    }
    NViewMapping& mapping = wall.ViewMapping();
    // The negative height turns the y axis over, so world y grows upwards on the device. The
    // scales are brought up to date before ToDeviceRect is used for the expected value.
    mapping.SetViewportExtent(600, -600);
    mapping.UpdateScales();
    NRecordingPainter p;
    wall.Draw(p);
    const NRect first = mapping.ToDeviceRect({125, 166, 684, 875});
    // With y turned over, the mapped bottom is the smaller number, and the painter records the
    // smaller y first; hence bottom stands before top.
    const std::string filled = "rectangle " + std::to_string(first.left) + " " + std::to_string(first.bottom) + " " +
                               std::to_string(first.right) + " " + std::to_string(first.top);
    EXPECT_NE(std::find(p.Calls().begin(), p.Calls().end(), filled), p.Calls().end()) << "the layer itself is filled";
    // Unlike a plain framed rectangle with text, which paints one rectangle, a layer paints its
    // filled area and the frame round its name.
    EXPECT_EQ(Count(p.Calls(), "rectangle "), 6) << "three layers and three text frames";
    EXPECT_EQ(Count(p.Calls(), "text in "), 3);
    EXPECT_EQ(wall.ViewMapping().GetMode(), 1001);
    EXPECT_FLOAT_EQ(wall.ViewMapping().GetWindowOrigin(1), 1000.0f);
    EXPECT_STREQ(NMaterialLayer().GetName().GetText(), "undefined");
    EXPECT_EQ(NMaterialLayer().GetReference(), nullptr);
}

TEST(WallDrawing, ChosenLayersAndNamesThatDoNotFit) {
    CWallDrawing wall;
    // Names and colours come from the layers; a thickness below zero, or a wall of none at
    // all, does not divide by zero.
    const struct {
        // The negative middle layer gets the minimum of 50 and the outer two share 700, drawn as
        // 349 each: 474, 524, 873. Three zeros are treated as equal layers of 250, which divide
        // without a remainder and so reach 875.
        std::array<float, 3> thickness;
        int rights[3];
    } cases[] = {
        {{200, 50, 10}, {684, 823, 873}},
        {{100, 100, 100}, {375, 625, 875}},
        {{100, -5, 100}, {474, 524, 873}},
        {{0, 0, 0}, {375, 625, 875}},
    };
    for (const auto& c : cases) {
        std::array<NDrawnLayer, 3> layers;
        // The colours differ from layer to layer, so layers placed in the wrong order would be
        // noticed. The accented letters are single bytes, which makes each name's byte count equal
        // to its character count.
        for (size_t i = 0; i < 3; ++i)
            layers[i] = {c.thickness[i], NString(i == 2 ? "Pl\xE2tre" : "B\xE9ton"),
                         static_cast<unsigned>(0x10 + i)};
        wall.SetLayers(layers);
        wall.Rebuild();
        const auto rects = ShapesOf<NShpRectangle>(wall);
        ASSERT_EQ(rects.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(rects[i]->rect.right, c.rights[i]) << c.thickness[0] << " " << i;
            EXPECT_STREQ(rects[i]->text.GetText(), layers[i].name.GetText());
            EXPECT_EQ(rects[i]->GetBrush()->colour, layers[i].colour);
        }
    }
    // 6 pixels a character and 4 of frame: at 0.2 pixel a unit, the first layer (111 pixels)
    // holds the name (40 pixels), the second (27 pixels) does not.
    wall.SetLayers({NDrawnLayer{200, NString("Pl\xE2tre"), 0}, NDrawnLayer{50, NString("Pl\xE2tre"), 0},
                    NDrawnLayer{10, NString("Pl\xE2tre"), 0}});
    wall.Rebuild();
    // FitLayerTexts works on the rectangles that Rebuild made, so it comes after it, and it has to
    // run again whenever the viewport changes. The third layer is 50 units wide, 10 pixels at this
    // scale.
    wall.SetViewportExtent(200, -200);
    NRecordingPainter p;
    wall.FitLayerTexts(p);
    const auto rects = ShapesOf<NShpRectangle>(wall);
    EXPECT_FALSE(rects[0]->verticalText);
    EXPECT_TRUE(rects[1]->verticalText);
    EXPECT_TRUE(rects[2]->verticalText);
    // At 2 pixels a unit the same layer is 100 pixels wide and holds the 40-pixel name. The flag
    // is cleared on the existing rectangle, so rects stays valid without another Rebuild.
    wall.SetViewportExtent(2000, -2000);
    wall.FitLayerTexts(p);
    EXPECT_FALSE(rects[2]->verticalText) << "wide enough again";
}

TEST(Curve, ValuesMapThroughTheCurveWindowAndViewport) {
    NShpPolyLine curve;
    EXPECT_EQ(curve.CurveMapping().GetMode(), 1002);
    curve.Points().resize(10);
    // A window of 168 x 40 on a viewport of 336 x 80 doubles both axes: value 20 becomes y = 40
    // and index 84 becomes x = 168.
    curve.SetWindow(0, 0, 168, 40);
    curve.SetViewport({0, 0}, {336, 80});
    // Indexes 0 to 168 need 169 values; the last one lands on the viewport's right edge at 336.
    NFloatVector values(169);
    for (int i = 0; i < 169; ++i) values[i] = 20;
    // SetValues resizes the points to the number of values, here from 10 to 169, and resets the
    // drawn range to cover them. It maps the values to y; x comes from ComputeDeviceAbscissas.
    curve.SetValues(values);
    EXPECT_EQ(curve.Points().size(), 169u);
    EXPECT_EQ(curve.GetFirstIndex(), 0);
    EXPECT_EQ(curve.GetCountLimit(), 169);
    EXPECT_NEAR(curve.Points()[100].y, 40.0f, 1e-3f);
    curve.ComputeDeviceAbscissas();
    EXPECT_NEAR(curve.Points()[84].x, 168.0f, 1e-2f);
    EXPECT_NEAR(curve.Points()[168].x, 336.0f, 1e-2f);

    NFloatVector few(5);
    // Shrinking keeps the first five points with the x computed earlier, 4 * 2 = 8 for the last.
    // After a change of window or viewport the abscissas have to be computed anew.
    curve.SetValues(few);
    EXPECT_EQ(curve.Points().size(), 5u);
    EXPECT_EQ(curve.GetCountLimit(), 5);
    EXPECT_NEAR(curve.Points()[4].x, 8.0f, 1e-2f) << "the x of a kept point stays";
}

}  // namespace
