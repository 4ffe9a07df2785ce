#include "dialogs/Form6.h"

#include "app/Form1.h"
#include "construction/Balayage.h"
#include "geometry/Geometrie.h"
#include "toolkit/Context.h"
#include "toolkit/Twips.h"
#include "verification/Form8.h"

#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

Form6::Form6(Context &context)
    : FormWindow(context, QStringLiteral("Valeur de l'inclinaison"), 2880, 1830, Placement::Centred)
{
    setWindowIcon(QIcon(QStringLiteral(":/icone_main_touche.svg")));
    setFont(fonts::comic(8.25));

    Label1 = label(QStringLiteral("Taper la valeur de l'inclinaison par rapport à la référence en ° :"),
                   120, 120, 2655, 495);
    Text1 = new QLineEdit(QStringLiteral("45"), this);
    Text1->setGeometry(tw::rect(960, 720, 855, 375));
    Command1 = button(QStringLiteral("Valider"), 840, 1200, 1095, 375);
    connect(Command1, &QPushButton::clicked, this, &Form6::validerInclinaison);
}

std::optional<double> lireDegres(const QString &texte)
{
    // The whole text must match, with one separator at most: "-12,5 °" captures "-12,5" and gives
    // -12.5, while "1.234,5", "45 deg" and an empty text are refused.
    static const QRegularExpression nombre(
        QStringLiteral("^\\s*([+-]?(?:\\d+(?:[.,]\\d*)?|[.,]\\d+)(?:[eE][+-]?\\d+)?)\\s*°?\\s*$"));
    const QRegularExpressionMatch m = nombre.match(texte);
    if (!m.hasMatch())
        return std::nullopt;
    QString chiffres = m.captured(1);
    chiffres.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double degres = chiffres.toDouble(&ok);
    // The pattern sets no limit on the exponent, so a text such as "1e999" matches and has to be
    // rejected here.
    if (!ok || !std::isfinite(degres))
        return std::nullopt;
    return degres;
}

std::optional<double> Form6::angleInclinaison() const
{
    const std::optional<double> degres = lireDegres(Text1->text());
    if (!degres)
        return std::nullopt;
    const double alpha = geometrie::angleInclinaison(*degres);
    // A finite number of degrees can still overflow in the conversion: 1e308 times 3.1415 exceeds
    // the largest double, about 1.8e308.
    if (!std::isfinite(alpha))
        return std::nullopt;
    return alpha;
}

void Form6::signalerAngleInvalide()
{
    m_context.messages.show(
        QStringLiteral("La valeur de l'inclinaison doit être un nombre de degrés, par exemple 45."),
        QString(), MessageBox::Icon::Critical);
}

void Form6::validerInclinaison()
{
    Forms &forms = m_context.forms;
    forms.form6()->hideForm();
    const std::optional<double> alpha = forms.form6()->angleInclinaison();
    if (!alpha) {
        // Nothing has changed yet: the pupil corrects the text and validates again.
        forms.form6()->signalerAngleInvalide();
        Form6 *f6 = forms.form6();
        f6->showForm();
        // Selected and focused once the dialog is shown again, so that typing replaces the refused
        // text.
        f6->Text1->selectAll();
        f6->Text1->setFocus();
        return;
    }
    m_context.messages.show(
        QStringLiteral("La surface tolérancée doit se trouver comprise dans la zone de tolérance de largeur  la valeur de l'intervalle de tolérance et pouvant se déplacer selon l'animation suivante."),
        QStringLiteral("Zone de tolérance"), MessageBox::Icon::Information);
    // Form1 is looked up after the message, so no reference to its lines is held while the message
    // is on screen.
    Form1 &f1 = *forms.form1();
    balayageIncline(m_context.pump, f1.Line2, f1.Line4, *alpha);
    forms.form8()->showForm();
}
