#include "support/Harness.h"

#include "toolkit/Canvas.h"
#include "toolkit/ShapeLayer.h"
#include "verification/Form7.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>

namespace {

const QString cylindricite = QStringLiteral("Cylindricité");

struct Delta
{
    float x1, y1, x2, y2;
};

// One button and its expected effect. The button is a pointer to member because the table is built
// before any Form7 exists; it is resolved against the window inside the test.
struct ButtonCase
{
    const char *name;
    QPushButton *Form7::*button;
    Delta band;        // the change of the zone, and of the second band for a cylindricity
    // Three characters per write, the trailing space included, since the test cuts this text in
    // steps of three.
    std::string order; // coordinates in the order they are written
    bool secondBandOnly;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ButtonCase; failures then show the row's name instead of raw bytes.
void PrintTo(const ButtonCase &c, std::ostream *os)
{
    *os << c.name;
}

class Form7Buttons : public ProgramTest, public ::testing::WithParamInterface<ButtonCase>
{
};

TEST_P(Form7Buttons, MoveTheBandsAsTheRowSays)
{
    const ButtonCase &c = GetParam();
    Form7 *form7 = forms().form7();
    form7->showForm();
    const Ends start3{1000, 2000, 4000, 1500}, start4{1200, 2600, 4200, 2100};

    for (const QString &spec : {QStringLiteral("Planéité"), cylindricite, QString(),
                                QStringLiteral("Coaxialité "), QStringLiteral("cylindricité")}) {
        SCOPED_TRACE(spec.toStdString());
        LineShape &l3 = f1().Line3, &l4 = f1().Line4;
        for (auto [l, e] : {std::pair{&l3, start3}, std::pair{&l4, start4}}) {
            l->setX1(e.x1);
            l->setY1(e.y1);
            l->setX2(e.x2);
            l->setY2(e.y2);
        }
        f1().setSpecCourante(spec);
        EcrituresLignes writes(f1(), {{&l3, "3"}, {&l4, "4"}});
        QTest::mouseClick(form7->*c.button, Qt::LeftButton);
        writes.arreter();

        const bool moves3 = !c.secondBandOnly;
        const bool moves4 = c.secondBandOnly || spec == cylindricite;
        auto expected = [&](Ends s, bool moves) {
            return moves ? Ends{s.x1 + c.band.x1, s.y1 + c.band.y1, s.x2 + c.band.x2, s.y2 + c.band.y2} : s;
        };
        for (auto [l, e] : {std::pair{&l3, expected(start3, moves3)}, std::pair{&l4, expected(start4, moves4)}}) {
            EXPECT_EQ(l->X1(), e.x1);
            EXPECT_EQ(l->Y1(), e.y1);
            EXPECT_EQ(l->X2(), e.x2);
            EXPECT_EQ(l->Y2(), e.y2);
        }
        std::string order;
        if (moves3)
            for (size_t i = 0; i < c.order.size(); i += 3)
                order += "3" + c.order.substr(i, 3);
        if (moves4)
            for (size_t i = 0; i < c.order.size(); i += 3)
                order += "4" + c.order.substr(i, 3);
        EXPECT_EQ(writes.log, order);
    }
}

// Shifts move both ends alike, while turns move them in opposite directions. The diameter rows
// write Y before X, unlike the turns, and move Line4 whatever the spec.
INSTANTIATE_TEST_SUITE_P(
    Rows, Form7Buttons,
    ::testing::Values(ButtonCase{"up", &Form7::Command5, {0, -10, 0, -10}, "Y1 Y2 ", false},
                      ButtonCase{"down", &Form7::Command6, {0, 10, 0, 10}, "Y1 Y2 ", false},
                      ButtonCase{"left", &Form7::Command1, {-10, 0, -10, 0}, "X1 X2 ", false},
                      ButtonCase{"right", &Form7::Command2, {10, 0, 10, 0}, "X1 X2 ", false},
                      ButtonCase{"turn_minus", &Form7::Command3, {-5, 5, 5, -5}, "X1 X2 Y1 Y2 ", false},
                      ButtonCase{"turn_plus", &Form7::Command4, {5, -5, -5, 5}, "X1 X2 Y1 Y2 ", false},
                      ButtonCase{"diameter_minus", &Form7::Command8, {-10, -10, -10, -10}, "Y1 X1 Y2 X2 ", true},
                      ButtonCase{"diameter_plus", &Form7::Command7, {10, 10, 10, 10}, "Y1 X1 Y2 X2 ", true}),
    [](const auto &row) { return std::string(row.param.name); });

// Opposite buttons of a row undo each other on whole-twip ends, hidden lines included.
TEST_F(ProgramTest, OppositeButtonsRestoreTheEnds)
{
    Form7 *form7 = forms().form7();
    form7->showForm();
    // With this spec the shift and turn buttons act on both lines, so one run covers the two. The
    // ends are not reset between pairs, because each pair must already have restored them: X1 of
    // Line3 goes 1001, 996, 1001 for the turn.
    f1().setSpecCourante(cylindricite);
    f1().Line3.setX1(1001);
    f1().Line3.setY1(2003);
    f1().Line3.setX2(3999);
    f1().Line3.setY2(1507);
    f1().Line4.setX1(1201);
    f1().Line4.setY1(2603);
    f1().Line4.setX2(4199);
    f1().Line4.setY2(2107);
    const Ends e3 = endsOf(f1().Line3), e4 = endsOf(f1().Line4);
    const std::pair<QPushButton *, QPushButton *> pairs[] = {{form7->Command3, form7->Command4},
                                                             {form7->Command5, form7->Command6},
                                                             {form7->Command1, form7->Command2},
                                                             {form7->Command8, form7->Command7}};
    for (auto [a, b] : pairs) {
        QTest::mouseClick(a, Qt::LeftButton);
        QTest::mouseClick(b, Qt::LeftButton);
        for (auto [l, e] : {std::pair{&f1().Line3, e3}, std::pair{&f1().Line4, e4}}) {
            EXPECT_EQ(l->X1(), e.x1);
            EXPECT_EQ(l->Y1(), e.y1);
            EXPECT_EQ(l->X2(), e.x2);
            EXPECT_EQ(l->Y2(), e.y2);
        }
    }
    // Moving a hidden line must not make it visible.
    EXPECT_FALSE(f1().Line3.Visible() || f1().Line4.Visible());
}

TEST_F(ProgramTest, Form7AsDesigned)
{
    Form7 *w = forms().form7();
    w->showForm();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vérification manuelle"));
    EXPECT_EQ(w->size(), QSize(312, 249));
    EXPECT_FALSE(w->windowIcon().isNull());

    struct Control
    {
        QWidget *widget;
        QString text;
        QRect px;
    };
    // The arrows are letters drawn in a symbol font; without that font the same letters would read
    // as p, t, u and q, so Unicode arrows are expected instead.
    const bool wingdings = QFontDatabase::families().contains(QStringLiteral("Wingdings 3"));
    auto fleche = [&](const char *lettre, const char *unicode) {
        return QString::fromUtf8(wingdings ? lettre : unicode);
    };
    const Control controls[] = {
        {w->Label3, QStringLiteral("Pour être conforme la surface réelle doit pouvoir être placée dans la zone de tolérance turquoise."), {8, 16, 281, 41}},
        {w->Command5, fleche("p", "↑"), {128, 64, 41, 25}},
        {w->Command1, fleche("t", "←"), {80, 96, 33, 21}},
        {w->Label1, QStringLiteral("Déplacement"), {120, 96, 65, 25}},
        {w->Command2, fleche("u", "→"), {192, 96, 33, 21}},
        {w->Command6, fleche("q", "↓"), {128, 120, 41, 25}},
        {w->Command3, QStringLiteral("<"), {80, 160, 33, 21}},
        {w->Label2, QStringLiteral("Orientation"), {120, 160, 65, 25}},
        {w->Command4, QStringLiteral(">"), {192, 160, 33, 21}},
        {w->Label5, QStringLiteral("Cylindricité"), {32, 192, 65, 17}},
        {w->Command8, QStringLiteral("<"), {80, 208, 33, 21}},
        {w->Label4, QStringLiteral("Diamètre"), {120, 208, 65, 25}},
        {w->Command7, QStringLiteral(">"), {192, 208, 33, 21}},
    };
    for (const Control &c : controls) {
        SCOPED_TRACE(c.text.toStdString());
        ASSERT_NE(c.widget, nullptr);
        const auto *button = qobject_cast<QPushButton *>(c.widget);
        // The table mixes two widget classes: when the cast to a button gives null, the widget is
        // read as a label.
        EXPECT_EQ(button ? button->text() : qobject_cast<QLabel *>(c.widget)->text(), c.text);
        EXPECT_EQ(c.widget->geometry(), c.px);
    }
    for (QPushButton *b : {w->Command3, w->Command4, w->Command7, w->Command8})
        EXPECT_EQ(b->font().pointSizeF(), 12.0);
    EXPECT_EQ(w->Label1->font().pointSizeF(), 8.25);
    EXPECT_TRUE(w->Label5->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(w->Label1->alignment() & Qt::AlignHCenter);

    // Tab order Command1 to Command8, and Command1 holds the focus.
    QPushButton *ordre[] = {w->Command1, w->Command2, w->Command3, w->Command4,
                            w->Command5, w->Command6, w->Command7, w->Command8};
    // Stops at the seventh button, since what follows Command8 in the focus chain is not fixed
    // here.
    for (int i = 0; i + 1 < 8; ++i)
        EXPECT_EQ(ordre[i]->nextInFocusChain(), ordre[i + 1]) << "after Command" << i + 1;
    EXPECT_EQ(w->focusWidget(), w->Command1);
}

// The rectangle frames the "Diamètre" row; the opaque caption above it breaks its top edge.
TEST_F(ProgramTest, Form7FrameCaptionLiesOverTheRectangle)
{
    Form7 *w = forms().form7();
    w->showForm();
    const QImage image = w->grab().toImage();
    const int top = 200;  // 3000 twips
    EXPECT_EQ(image.pixelColor(150, top), QColor(Qt::black)) << "top edge beside the caption";
    EXPECT_EQ(image.pixelColor(48, 230), QColor(Qt::black)) << "left edge";
    EXPECT_EQ(image.pixelColor(256, 230), QColor(Qt::black)) << "right edge";
    EXPECT_EQ(image.pixelColor(150, 240), QColor(Qt::black)) << "bottom edge";
    // Under the caption, from the rectangle's left edge to the caption's right end, the edge is
    // hidden: only the letters' strokes may be dark there.
    int edge = 0;
    // The caption covers columns 32 to 96 and rows 192 to 208, so it crosses row 200 from the
    // rectangle's left edge at 48. That leaves 49 pixels to count: an uncovered edge would make
    // all of them black, well over the limit of 25.
    for (int x = 48; x < 97; ++x)
        edge += image.pixelColor(x, top) == QColor(Qt::black);
    EXPECT_LT(edge, 25);
}

} // namespace
