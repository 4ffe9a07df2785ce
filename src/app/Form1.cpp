#include "app/Form1.h"

#include "construction/Construction.h"
#include "construction/Specifications.h"
#include "dialogs/Form2.h"
#include "picture/PictureLoader.h"
#include "picture/WaitCursor.h"
#include "toolkit/Cadre.h"
#include "toolkit/Canvas.h"
#include "toolkit/Context.h"
#include "toolkit/FormWindow.h"
#include "toolkit/ShapeLayer.h"
#include "toolkit/SvgPicture.h"
#include "toolkit/Twips.h"
#include "verification/Form7.h"
#include "verification/Form8.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>

namespace {

const QColor rouge(255, 0, 0);
const QColor rougeFonce(192, 0, 0);
const QColor couleurBureau(58, 110, 165);  // the system's desktop colour

// Keeps the drawing as large as the client area, which resizing the window changes.
class ZoneClient : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    // Null until Form1 has created the canvas, which needs this widget as its parent first.
    // resizeEvent tests it because a resize may come before that.
    Canvas *canvas = nullptr;

protected:
    void resizeEvent(QResizeEvent *) override
    {
        if (canvas)
            canvas->setGeometry(rect());
    }
};

} // namespace

// Construction receives *this before the body has run, while the widget pointers are still null.
// That works because its constructor only stores the references and builds its steps; it must not
// touch the widgets there.
Form1::Form1(Context &context)
    : Line2(3480, 3960, 4800, 2640, false, 2, LineShape::CopyPen, LineShape::Solid, couleurBureau),
      Line3(1080, 2520, 1920, 2520, false, 25, LineShape::MaskNotPen, LineShape::Solid, rouge),
      Line4(0, 0, 8760, 4320, false, 25, LineShape::MaskNotPen, LineShape::Solid, rouge),
      Line7(2520, 2040, 6240, 2040, false, 1, LineShape::Invert, LineShape::DashDot, rougeFonce),
      Line8(8760, 5400, 9480, 5400, true, 10, LineShape::MaskNotPen, LineShape::Solid, rouge),
      m_context(context), m_construction(std::make_unique<Construction>(context, *this))
{
    setWindowTitle(QStringLiteral("Quevrin") + QString(127, QLatin1Char(' ')) +
                   QStringLiteral("Auteur : ") + QStringLiteral("Dorvange"));
    setWindowIcon(QIcon(QStringLiteral(":/icone_programme.svg")));

    auto *client = new ZoneClient(this);
    setCentralWidget(client);
    arriereplan = new Canvas(client, QSize(tw::px(8535), tw::px(5655)));
    client->canvas = arriereplan;
    // Keep the order of these calls in step with the stacking order given in the header. Label1 is
    // added between Line4 and Line7.
    arriereplan->addLine(&Line2);
    arriereplan->addLine(&Line3);
    arriereplan->addLine(&Line4);
    Label1 = arriereplan->addLabel({tw::rect(4800, 120, 2055, 375), QString(), fonts::comic(9.75, true),
                                    palette().color(QPalette::Highlight), false});
    arriereplan->addLine(&Line7);
    arriereplan->addLine(&Line8);
    Label4 = arriereplan->addLabel({tw::rect(9600, 5280, 1575, 255), QStringLiteral(": Zone de tolérance"),
                                    fonts::defaut(), palette().color(QPalette::WindowText), true});
    arriereplan->setPressHandler([this](Qt::MouseButton b, Qt::KeyboardModifiers k, float x, float y) {
        traiterClicDessin(b, k, x, y);
    });

    // Created after the canvas so that, as a later sibling, it is stacked above it.
    Frame1 = new Cadre(QStringLiteral("Spécification à étudier"), client);
    buildFrame();

    efface = menuBar()->addAction(QStringLiteral("Effacer"));
    image = menuBar()->addAction(QStringLiteral("Charger une image"));
    QMenu *intero = menuBar()->addMenu(QStringLiteral("?"));
    aide = intero->addAction(QStringLiteral("Aide"));
    apropos = intero->addAction(QStringLiteral("A propos"));
    connect(efface, &QAction::triggered, this, &Form1::effacerConstruction);
    connect(image, &QAction::triggered, this, &Form1::chargerImage);
    connect(aide, &QAction::triggered, this, &Form1::afficherAide);
    connect(apropos, &QAction::triggered, this, &Form1::afficherAPropos);

    // The client area has its designed size; the menu bar lies outside it.
    resize(tw::px(11265), tw::px(5655) + menuBar()->sizeHint().height());
}

// Defaulted here and not in the header, where Construction is only declared: unique_ptr needs the
// complete type to delete it.
Form1::~Form1() = default;

void Form1::buildFrame()
{
    Frame1->setGeometry(tw::rect(8640, 120, 2535, 5055));
    Frame1->setAutoFillBackground(true);  // a wide picture runs under the frame, hidden there
    Frame1->setFont(fonts::comic(8.25));

    auto *traits = new ShapeLayer(Frame1);
    for (int y : {1440, 3240, 4080})
        traits->addLine(240, y, 2280, y);
    traits->addRect(120, 4200, 2175, 735, QColor(192, 255, 255), QColor(192, 255, 255), 6);

    auto bouton = [this](const QString &texte, int top, void (Form1::*handler)()) {
        auto *b = new QPushButton(texte, Frame1);
        b->setGeometry(tw::rect(240, top, 1455, 375));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    Command1 = bouton(specification::planeite, 360, &Form1::choisirPlaneite);
    Command2 = bouton(specification::cylindricite, 840, &Form1::choisirCylindricite);
    Command3 = bouton(specification::inclinaison, 1680, &Form1::choisirInclinaison);
    // The button's own spelling, with a grave accent; it writes the name with an acute one.
    Command4 = bouton(QStringLiteral("Parallèlisme"), 2160, &Form1::choisirParallelisme);
    Command5 = bouton(specification::perpendicularite, 2640, &Form1::choisirPerpendicularite);
    Command6 = bouton(specification::coaxialite, 3480, &Form1::choisirCoaxialite);

    svgPicture(Frame1, QStringLiteral(":/symbole_planeite.svg"), 1800, 400);
    svgPicture(Frame1, QStringLiteral(":/symbole_cylindricite.svg"), 1800, 890);
    svgPicture(Frame1, QStringLiteral(":/symbole_inclinaison.svg"), 1800, 1730);
    svgPicture(Frame1, QStringLiteral(":/symbole_parallelisme.svg"), 1800, 2210);
    svgPicture(Frame1, QStringLiteral(":/symbole_perpendicularite.svg"), 1800, 2700);
    svgPicture(Frame1, QStringLiteral(":/symbole_coaxialite.svg"), 1800, 3480);

    const QFont normal = fonts::defaut();  // the window's font, not the frame's
    auto texte = [this, &normal](const QString &t, int l, int top, int w, int h, Qt::Alignment a) {
        auto *label = new QLabel(t, Frame1);
        label->setGeometry(tw::rect(l, top, w, h));
        label->setFont(normal);
        label->setAlignment(a | Qt::AlignTop);
        return label;
    };
    Label6 = texte(QStringLiteral("_"), 240, 4320, 255, 255, Qt::AlignLeft);
    Label5 = texte(QStringLiteral("+"), 240, 4560, 375, 255, Qt::AlignLeft);
    Label2 = texte(QStringLiteral("Zone de tolérance"), 720, 4440, 1575, 255, Qt::AlignLeft);
    Label3 = texte(QStringLiteral("25"), 840, 4680, 975, 255, Qt::AlignHCenter);

    VScroll1 = new QScrollBar(Qt::Vertical, Frame1);
    VScroll1->setGeometry(tw::rect(360, 4320, 255, 495));
    VScroll1->setRange(4, 100);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(1);
    VScroll1->setValue(25);
    VScroll1->setContextMenuPolicy(Qt::NoContextMenu);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form1::reglerLargeurZone);
}

// Reads the canvas label itself; the window keeps no second copy of the name.
QString Form1::specCourante() const
{
    return Label1->text;
}

void Form1::setSpecCourante(const QString &text)
{
    arriereplan->setLabelText(Label1, text);
}

// Each specification button arms its own kind and disarms the others first, so that the steps
// of an earlier exercise no longer act on the presses of this one.
void Form1::armer(bool planeite, bool cylindricite, bool orientation)
{
    // modeCoaxialite is not set here. The callers run effacerConstruction next, which clears it,
    // and choisirCoaxialite then sets it again.
    EtatExercice &e = m_construction->etat;
    e.modePlaneite = planeite;
    e.modeCylindricite = cylindricite;
    e.modeOrientation = orientation;
}

void Form1::choisirPlaneite()
{
    armer(true, false, false);
    effacerConstruction();
    m_construction->etat.etapePlaneite = 0;
    m_context.messages.show(QStringLiteral("Cliquer sur le début, puis la fin de la face à étudier."),
                            specification::planeite, MessageBox::Icon::Information);
    setSpecCourante(specification::planeite);
}

void Form1::choisirCylindricite()
{
    armer(false, true, false);
    effacerConstruction();
    m_construction->etat.etapeCylindricite = 0;
    m_context.messages.show(
        QStringLiteral("Sur une vue de coté du cylindre, cliquer sur le début et la fin de la limite du cylindre à étudier."),
        specification::cylindricite, MessageBox::Icon::Information);
    setSpecCourante(specification::cylindricite);
}

// Shared by the three orientation specifications, which differ only in the caption. The first
// press raises etapeReference to 1; each later one raises it to 2 and, once handled, clicSuivant
// takes it back to 1, so the datum can be placed again as often as needed.
void Form1::choisirOrientation(const QString &nom)
{
    armer(false, false, true);
    effacerConstruction();
    m_construction->etat.etapeReference = 0;
    m_context.forms.form2()->showForm();
    setSpecCourante(nom);
}

void Form1::choisirInclinaison()
{
    choisirOrientation(specification::inclinaison);
}

void Form1::choisirParallelisme()
{
    choisirOrientation(specification::parallelisme);
}

void Form1::choisirPerpendicularite()
{
    choisirOrientation(specification::perpendicularite);
}

void Form1::choisirCoaxialite()
{
    armer(false, false, false);
    effacerConstruction();
    m_construction->etat.modeCoaxialite = true;
    m_construction->etat.etapeReference = 0;
    m_context.forms.form2()->showForm();
    setSpecCourante(specification::coaxialite);
}

// Serves both the menu and the choice handlers. It hides the construction lines and the two
// verification windows, but leaves the picture, Line8, the step counters and the other three modes
// as they are.
void Form1::effacerConstruction()
{
    Line2.setVisible(false);
    Line3.setVisible(false);
    Line4.setVisible(false);
    setSpecCourante(QString());
    // A cylindrical datum makes Line2 20 wide and draws it with MaskNotPen. A plane datum sets
    // neither, so it relies on the values put back here.
    Line2.setBorderWidth(2);
    Line2.setDrawMode(LineShape::CopyPen);
    m_context.forms.form7()->hideForm();
    m_context.forms.form8()->hideForm();
    m_construction->etat.modeCoaxialite = false;
    Line7.setVisible(false);
}

void Form1::chargerImage()
{
    const std::optional<QString> fichier = m_context.files.openFileName();
    // No file was chosen: the picture on display stays.
    if (!fichier)
        return;
    // Declared outside the block so that the wait cursor object is gone before the error message
    // opens.
    bool lue = false;
    {
        const WaitCursor attente;  // a large picture takes seconds to read and decode
        QImage picture = picture::load(*fichier);
        lue = !picture.isNull();
        // Only a decoded picture reaches the canvas, so a failed read leaves the earlier one in
        // place.
        if (lue)
            arriereplan->setPicture(std::move(picture));
    }
    if (!lue)
        m_context.messages.show(QStringLiteral("Impossible de lire l'image : ") + QFileInfo(*fichier).fileName(),
                                QString(), MessageBox::Icon::Critical);
}

// Reads the bar instead of taking the signal's argument. At 40, both bands become 40 wide and
// Label3 shows "40"; the bar's range keeps the width between 4 and 100.
void Form1::reglerLargeurZone()
{
    const int largeur = VScroll1->value();
    Line3.setBorderWidth(largeur);
    Line4.setBorderWidth(largeur);
    Label3->setText(QString::number(largeur));
}

void Form1::traiterClicDessin(Qt::MouseButton, Qt::KeyboardModifiers, float X, float Y)
{
    // Any button, whatever the keys held.
    m_construction->traiterClicDessin(X, Y);
}

void Form1::closeEvent(QCloseEvent *event)
{
    // quitter: the program ends at once, with every window, whatever is running.
    event->accept();
    m_context.endProgram();
}

#include "Form1.moc"
