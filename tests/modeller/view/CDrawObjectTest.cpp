// The drawing base: run-time class records, graphic attributes from the palette, the
// shape list's order, painting through the mapping and the hit test.
#include "modeller/shell/NDrawPalette.h"
#include "modeller/view/CDrawObject.h"
#include "modeller/view/GElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using platform::ui::NPoint;
using platform::ui::NRecordingPainter;
using platform::ui::NRect;

// A shape that covers a world rectangle and draws it through the mapping.
class BoxShape : public NShape {
public:
    // BoxShape carries its own record so that it has a run-time class like the shapes under test;
    // GetRuntimeClass returns this one static object.
    static const NRuntimeClass kRuntimeClass;
    const NRuntimeClass& GetRuntimeClass() const override { return kRuntimeClass; }

    // The kind is passed in so that one class can stand for a line, a text or a disk. The
    // drawing's hit test chooses by this number and not by the C++ class.
    BoxShape(int kind, NRect rect) : m_rect(rect) { SetKind(kind); }
    void Draw(platform::ui::NPainter& painter, const NViewMapping& mapping) const override {
        painter.Rectangle(mapping.ToDeviceRect(m_rect));
    }
    // Left and top edges belong to the box, right and bottom do not: in {0, 0, 100, 100} x = 0
    // hits and x = 100 misses. The rectangle is taken as it is, so left must be below right and
    // top below bottom.
    bool HitTest(const NPoint& p) const override {
        return p.x >= m_rect.left && p.x < m_rect.right && p.y >= m_rect.top && p.y < m_rect.bottom;
    }

private:
    NRect m_rect;
};
// The null last entry leaves the record without a way to create objects, as BoxShape has no
// default constructor. CreateObject then returns null.
const NRuntimeClass BoxShape::kRuntimeClass = {"BoxShape", sizeof(BoxShape), 1, nullptr};

TEST(DrawRuntime, ClassesAreCreatedByTheirRecord) {
    for (const NRuntimeClass* record : {&CDrawObject::kRuntimeClass, &GElement::kRuntimeClass}) {
        EXPECT_EQ(record->schema, 1u);
        // CreateObject hands over a raw pointer, and the unique_ptr takes ownership of it.
        std::unique_ptr<NDrawRoot> object(record->CreateObject());
        ASSERT_NE(object, nullptr) << record->className;
        // Records are compared by address: a class has one static record, so the same address
        // means the same class.
        EXPECT_EQ(&object->GetRuntimeClass(), record);
    }
    EXPECT_STREQ(CDrawObject::kRuntimeClass.className, "CDrawObject");
    EXPECT_EQ(CDrawObject::kRuntimeClass.objectSize, static_cast<int>(sizeof(CDrawObject)));
    EXPECT_STREQ(GElement::kRuntimeClass.className, "GElement");
    EXPECT_EQ(BoxShape::kRuntimeClass.CreateObject(), nullptr);
}

TEST(DrawPalette, HoldsWindowsColourValues) {
    // Values are laid out as 0x00BBGGRR, which puts blue in the high byte and red in the low one.
    EXPECT_EQ(kDrawPalette[14], 0xFF0000u) << "blue";
    EXPECT_EQ(kDrawPalette[4], 0x0000FFu) << "red";
    EXPECT_EQ(kDrawPalette[15], 0x000000u);
    EXPECT_EQ(kDrawPalette[16], 0xFFFFFFu);
    EXPECT_EQ(kDrawPalette[19], 0x0000FFu);
}

TEST(GElement, AttributesFollowTheColourSetters) {
    GElement e;
    EXPECT_STREQ(e.GetName().GetText(), "Defaut");
    // Pen and brush do not exist until a colour setter runs, so callers must allow for null.
    EXPECT_EQ(e.GetPen(), nullptr);
    EXPECT_EQ(e.GetBrush(), nullptr);
    EXPECT_TRUE(e.GetHitFlag(0) && e.GetHitFlag(1));

    e.SetColour(0x123456);
    ASSERT_NE(e.GetPen(), nullptr);
    EXPECT_EQ(e.GetPen()->width, 0);
    EXPECT_EQ(e.GetPen()->colour, 0x123456u);
    EXPECT_EQ(e.GetBrush()->colour, 0x123456u);

    // Choosing a style keeps the element's colour but moves the pen from width 0 to width 1.
    e.SetPen(2);
    EXPECT_EQ(e.GetPen()->style, platform::ui::NPenStyle::Dot);
    EXPECT_EQ(e.GetPen()->width, 1);
    EXPECT_EQ(e.GetPen()->colour, 0x123456u) << "in the element's colour";

    e.SetPenColour(0x00FF00);
    EXPECT_EQ(e.GetPen()->style, platform::ui::NPenStyle::Dot) << "the stored style";
    EXPECT_EQ(e.GetColour(), 0x123456u) << "the element's colour stays";

    e.SetColourIndexes(14, 7);
    EXPECT_EQ(e.GetPen()->colour, 0xFF0000u);
    EXPECT_EQ(e.GetBrush()->colour, 0xF3F3F3u);
    // A line's brush index of -1 is outside the palette: the brush stays as it was.
    e.SetColourIndexes(15, -1);
    EXPECT_EQ(e.GetPen()->colour, 0x000000u);
    EXPECT_EQ(e.GetBrush()->colour, 0xF3F3F3u);
}

TEST(CDrawObject, NewDrawingHasStarLabelsAndNoShapes) {
    CDrawObject d;
    EXPECT_EQ(d.GetShapeCount(), 0);
    for (int i = 0; i < CDrawObject::kLabelCount; ++i) EXPECT_STREQ(d.GetLabel(i).GetText(), "***");
    EXPECT_EQ(d.GetViewMapping().GetMode(), NViewMapping::kIndependentScales);
}

TEST(CDrawObject, DrawsNewestFirstThroughTheMapping) {
    CDrawObject d;
    d.ViewMapping().SetWindowOrigin(0, 0);
    d.ViewMapping().SetViewportOrigin(0, 0);
    d.SetWindowExtent(10, 10);
    d.SetViewportExtent(100, 100);
    d.AddShape(std::make_unique<BoxShape>(4, NRect{0, 0, 1, 1}));
    d.AddShape(std::make_unique<BoxShape>(4, NRect{5, 5, 10, 10}));
    NRecordingPainter p;
    d.Draw(p);
    ASSERT_EQ(p.Calls().size(), 2u);
    // The shape added last is painted first, so the older one ends up on top. Coordinates come out
    // one below the round value (5 gives 49, 10 gives 99) because the scale lies just under 10 and
    // the fraction is dropped.
    EXPECT_EQ(p.Calls()[0], "rectangle 49 49 99 99");
    EXPECT_EQ(p.Calls()[1], "rectangle 0 0 9 9");
    d.RemoveAll();
    EXPECT_EQ(d.GetShapeCount(), 0);
}

TEST(CDrawObject, HitTestAsksOnlyRectanglesAndTextsWithTheFlag) {
    CDrawObject d;
    const NRect all{0, 0, 100, 100};
    // The drawing owns the shape; the returned pointer is borrowed and serves to change flags
    // later.
    NShape* rectangle = d.AddShape(std::make_unique<BoxShape>(4, all));
    NShape* text = d.AddShape(std::make_unique<BoxShape>(6, all));
    for (int kind : {2, 3, 5}) d.AddShape(std::make_unique<BoxShape>(kind, all));
    EXPECT_EQ(d.HitTest({5, 5}, 0), text) << "the newest rectangle or text";
    text->SetHitFlag(0, false);
    EXPECT_EQ(d.HitTest({5, 5}, 0), rectangle);
    EXPECT_EQ(d.HitTest({5, 5}, 1), text) << "flags are per index";
    rectangle->SetHitFlag(0, false);
    EXPECT_EQ(d.HitTest({5, 5}, 0), nullptr) << "lines, polylines and disks are never hit";
    // Flag 1 is still set on both shapes, so the miss comes from x = 200 lying beyond the right
    // edge.
    EXPECT_EQ(d.HitTest({200, 5}, 1), nullptr);
}

TEST(CDrawObject, GetViewMappingRecomputesTheCopy) {
    CDrawObject d;
    d.ViewMapping().SetViewportExtent(100, 50);
    d.ViewMapping().SetWindowExtent(1, 1);
    EXPECT_TRUE(d.ViewMapping().NeedsUpdate());
    const NViewMapping copy = d.GetViewMapping();
    EXPECT_FALSE(copy.NeedsUpdate());
    EXPECT_NEAR(copy.GetScale(0), 99.995f, 0.01f);
    EXPECT_TRUE(d.ViewMapping().NeedsUpdate()) << "the drawing's own mapping is left";
}

}  // namespace
