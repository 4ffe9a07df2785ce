// A long random session of a pupil who presses everything, at the top level, inside the pumps
// of the running animations and while the message boxes are open; after every action the
// windows and the drawing must still be in a state the program can be in.
#include "support/Harness.h"

#include "app/Form10.h"
#include "dialogs/Form11.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Form4.h"
#include "dialogs/Form5.h"
#include "dialogs/Form6.h"
#include "dialogs/Form9.h"
#include "toolkit/Canvas.h"
#include "verification/Form7.h"
#include "verification/Form8.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <deque>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#include <sanitizer/common_interface_defs.h>
// Defined only where the sanitizer header is included, so the test body can install its death
// callback under the same condition.
#define ROBUSTESSE_SANITIZER 1
#endif

namespace {

constexpr std::uint32_t graineFixe = 13;
// Counts actions at every depth, so the top-level loop makes fewer turns than this.
constexpr long actionsVoulues = 20000;
// The animations get a budget of pumps, spent at an even pace over the session; form sweeps,
// more than a million pumps each, are few.
constexpr long pompesBudget = 16'000'000;
// Spread over the session this allows one sweep per 20000 / 8 = 2500 actions; animationPermise
// keeps that pace.
constexpr int balayagesFormeMax = 8;
constexpr int dernieresActions = 16;

std::uint32_t graine()
{
    // Another seed may be tried by hand; the test itself always runs the fixed one.
    bool ok = false;
    // A missing or non-numeric variable leaves ok false and the fixed seed is used; 0 is accepted
    // as a seed.
    const uint value = qEnvironmentVariableIntValue("QUEVRIN_GRAINE", &ok);
    return ok ? value : graineFixe;
}

// Calme actions are always allowed. Animation ones must pass the budget, and a Clic only when the
// exercise is at the step where the next click starts a form sweep.
enum class Genre { Calme, Animation, Clic };

struct Action
{
    const char *nom;
    int fenetre;  // the window it needs on screen (1: the main window, always there)
    // Relative weight among the actions on offer at that moment, not a percentage.
    int poids;
    Genre genre;
    std::function<void()> faire;
};

// The pictures a pupil may choose, made here at run time.
struct Fichier
{
    const char *nom;
    std::optional<QString> chemin;  // nothing: the Open dialog cancelled
};

// Tells which of our windows has just come on screen.
class Apparitions : public QObject
{
    Q_OBJECT

public:
    explicit Apparitions(std::function<void(QWidget *)> montree) : m_montree(std::move(montree))
    {
        // Installed on the application, the filter sees the events of every widget without the
        // windows having to know it.
        qApp->installEventFilter(this);
    }
    ~Apparitions() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Child widgets receive Show events as well; isWindow keeps only the top-level ones.
        if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget *>(o)->isWindow())
            m_montree(static_cast<QWidget *>(o));
        // The event goes on to its window: this class only watches.
        return false;
    }

private:
    std::function<void(QWidget *)> m_montree;
};

// Qt's warnings during the session, counted rather than printed by the thousand.
std::map<std::string, long> avertissements;
// Qt accepts a plain function here, so the counts live outside the session.
void compterAvertissement(QtMsgType type, const QMessageLogContext &, const QString &texte)
{
    // Cutting the text at 80 characters keeps the key short and groups messages that differ only
    // further on.
    ++avertissements[texte.left(80).toStdString()];
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(texte));
}

class Session;
// Set by the constructor and cleared by the destructor. The abort handler and the sanitizer
// callback get no pointer of their own and reach the session through it.
Session *sessionCourante = nullptr;
void signalerContexte();

class Session
{
public:
    Session(Program &program, std::uint32_t seed)
        : m_p(program), m_alea(seed), m_graine(seed),
          // The pupil turns to the window that has just opened.
          m_apparitions([this](QWidget *w) {
              // Other windows, such as message boxes, have number 0 and leave the current window
              // as it was.
              if (const int n = numero(w))
                  m_fenetre = n;
          })
    {
        sessionCourante = this;
        avertissements.clear();
        m_gestionnaire = qInstallMessageHandler(&compterAvertissement);
        preparerFichiers();
        construireActions();
        // The two hooks come last: they may call agir at once, which needs the list of actions and
        // the files.
        m_p.pump.every = [this](long n) { dansLaPompe(n); };
        m_p.messages.whileOpen = [this](const ScriptedMessages::Shown &m) { dansLeMessage(m); };
    }
    ~Session()
    {
        // Both hooks hold a pointer to this session and must be gone before it is; then Qt gets
        // its previous message handler back.
        m_p.pump.every = nullptr;
        m_p.messages.whileOpen = nullptr;
        qInstallMessageHandler(m_gestionnaire);
        sessionCourante = nullptr;
    }

    // The session proper: actions at the top level until the count is reached, each one with
    // whatever it sets off inside it.
    void jouer()
    {
        QElapsedTimer chrono;
        chrono.start();
        // Actions nested inside agir also advance m_faites, so one turn may count for several. The
        // first failure ends the loop.
        while (m_faites < actionsVoulues && m_panne.empty()) {
            agir(0);
            // Windows closed by the action may still be parked here. The second check, after the
            // events have run, no longer accepts any.
            verifier(false);
            QCoreApplication::processEvents();  // back in the event loop: parked windows go
            verifier(true);
            // The interval is at least 50 actions rather than exactly 50, since nested actions can
            // jump over the mark; comparing whole images each time would be slow.
            if (m_faites - m_dernierControleImage >= 50) {
                m_dernierControleImage = m_faites;
                verifierImage();
            }
        }
        m_duree = chrono.elapsed();
    }

    // Last, the main window closed while a parallel zone slides, by a pupil who takes the road
    // from wherever the session left the program: the program ends there, inside the pump.
    void fermerPendantUneAnimation()
    {
        // From here on the scenario is fixed: without the hooks no random action can slip into the
        // pump or a message box.
        m_p.pump.every = nullptr;
        m_p.messages.whileOpen = nullptr;
        m_enCours = "fermeture de la fenetre principale";
        // The closing scenario gets its own line in the log, so that a failure in it is not put
        // down to the last random action.
        noter(profondeur());
        m_auPremierNiveau = m_journal.back();
        // Relies on preparerFichiers putting the good drawing first in the list.
        m_p.files.answer = m_fichiers.front().chemin;  // the good drawing
        f1().image->trigger();
        cliquer(f1().Command4);
        // Each step checks that the next window has opened before using its buttons; otherwise the
        // failure would be a bad pointer instead of a message.
        if (!forms().shown(2))
            return panne("Parallèlisme n'a pas ouvert Form2");
        cliquer(forms().form2()->Option1);
        cliquer(forms().form2()->Command1);
        if (!forms().shown(3))
            return panne("Form2 n'a pas ouvert Form3");
        cliquer(forms().form3()->Option1);
        cliquer(forms().form3()->Command1);
        Canvas *canvas = f1().arriereplan;
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(300, 340));  // outside the material
        if (!forms().shown(5))
            return panne("le premier clic n'a pas ouvert Form5");
        // The side chosen in Form5 says which end the next click on the drawing sets: side 1 at
        // pixel (60, 300), then side 2 at (500, 300), which gives a horizontal datum.
        cliquer(forms().form5()->Option1);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(60, 300));
        cliquer(forms().form5()->Option2);
        QTest::mouseClick(canvas, Qt::LeftButton, {}, QPoint(500, 300));

        // Kept to measure the difference, as the counter belongs to the harness and need not start
        // at zero.
        const int finsAvant = m_p.ended;
        // Stays at -1 unless the close callback runs; a value of 1 or more shows that the close
        // came from inside the animation.
        int profondeurALaFin = -1;
        // Armed before the click on Command3, which returns only when the animation is over. The
        // 2000 pumps from the present count put the close well into the slide, and the captured
        // locals are still alive then.
        m_p.pump.at[m_p.pump.count + 2000] = [&] {
            f1().close();
            profondeurALaFin = profondeur();
        };
        cliquer(forms().form5()->Command3);
        // Neither zero nor two endings are accepted: closing must end the program exactly once.
        if (m_p.ended != finsAvant + 1)
            return panne("fermer la fenetre principale a fini le programme " + std::to_string(m_p.ended - finsAvant) + " fois");
        if (profondeurALaFin < 1)
            return panne("la fenetre principale n'a pas ete fermee dans la pompe de l'animation");
        // Scripted, the program goes on: the zone it was sliding still ends 3000 twips beyond the
        // datum, as in a fresh run.
        const LineShape &zone = f1().Line4;
        // At 15 twips per pixel the datum runs from X = 60 * 15 = 900 to 500 * 15 = 7500 at Y =
        // 300 * 15 = 4500; the zone lies 3000 higher, at 1500.
        if (std::abs(zone.X1() - 900) > 0.01f || std::abs(zone.Y1() - 1500) > 0.01f ||
            std::abs(zone.X2() - 7500) > 0.01f || std::abs(zone.Y2() - 1500) > 0.01f)
            return panne("la zone finit en (" + std::to_string(zone.X1()) + ", " + std::to_string(zone.Y1()) + ", " +
                         std::to_string(zone.X2()) + ", " + std::to_string(zone.Y2()) + ")");
        if (!forms().shown(8))
            return panne("Form8 n'est pas ouverte a la fin de l'animation");
        // Parked windows are destroyed once control is back in the event loop, so the count is
        // read after these events.
        QCoreApplication::processEvents();
        if (forms().parkedCount() != 0)
            panne("des fenetres garees restent apres la fin");
    }

    const std::string &panne() const { return m_panne; }

    // Seed, counts and mix, for the log.
    std::string bilan() const
    {
        std::string s = "graine " + std::to_string(m_graine) + ", " + std::to_string(m_faites) +
                        " actions (" + std::to_string(m_parProfondeur[0]) + " au premier niveau, " +
                        std::to_string(m_dansPompes) + " dans une pompe, " + std::to_string(m_dansMessages) +
                        " pendant un message), " + std::to_string(m_p.pump.count) + " pompes, " +
                        std::to_string(m_duree) + " ms\n  par profondeur:";
        // The index is the nesting depth at which the actions were made.
        for (int d = 0; d < int(m_parProfondeur.size()); ++d)
            s += " " + std::to_string(d) + ":" + std::to_string(m_parProfondeur[d]);
        s += "\n  balayages de forme " + std::to_string(m_balayagesForme) + ", animations d'orientation " +
             std::to_string(m_animationsOrientation) + ", imbriquees " + std::to_string(m_animationsImbriquees) +
             ", fenetres fermees " + std::to_string(m_fermetures) + ", images controlees " +
             std::to_string(m_imagesControlees) + ", plus grande profondeur " + std::to_string(m_profondeurMax) +
             "\n  melange:";
        for (const auto &[nom, n] : m_melange)
            s += "\n    " + nom + " " + std::to_string(n.first) + " (" + std::to_string(n.second) + " dans une pompe)";
        s += "\n  avertissements de Qt:";
        for (const auto &[texte, n] : avertissements)
            s += "\n    " + texte + " " + std::to_string(n);
        s += "\n  messages:";
        for (const auto &[titre, n] : m_messages)
            s += "\n    " + titre + " " + std::to_string(n);
        return s;
    }

    // Where the session stands, to reproduce a failure.
    std::string contexte() const
    {
        // Also called from the abort handler and the sanitizer callback, hence a text built only
        // from what the session has already recorded.
        std::string s = "graine " + std::to_string(m_graine) + ", action n° " + std::to_string(m_faites) +
                        ", profondeur " + std::to_string(m_p.nesting.depth()) + ", pompe " +
                        std::to_string(m_p.pump.count) + "\n  au premier niveau: " + m_auPremierNiveau +
                        "\n  dernieres actions:";
        for (const std::string &a : m_journal)
            s += "\n    " + a;
        return s;
    }

    Forms &forms() { return m_p.context.forms; }
    Form1 &f1() { return m_p.form1(); }

private:
    // --- Random choices, by hand so that a seed gives the same session with any library.
    int entier(int n) { return int(m_alea() % std::uint32_t(n)); }
    // Both bounds are included: entre(3, 5) is 3 + entier(3), so 3, 4 or 5. b must not be below a,
    // because entier takes a remainder by n and needs n above zero.
    int entre(int a, int b) { return a + entier(b - a + 1); }
    // chance(15) is true for the draws 0 to 14 out of 100.
    bool chance(int pourcent) { return entier(100) < pourcent; }
    template <class T>
    const T &parmi(const std::vector<T> &v) { return v[size_t(entier(int(v.size())))]; }

    // --- The state of the session.
    int profondeur() const { return m_p.nesting.depth(); }

    bool balayageAuProchainClic()
    {
        // A flatness click sweeps at step 1, a cylindricity click at step 2. In other states a
        // click on the drawing is treated as quiet.
        const EtatExercice &e = m_p.etat();
        return (e.modePlaneite && e.etapePlaneite == 1) || (e.modeCylindricite && e.etapeCylindricite == 2);
    }

    bool animationPermise(const Action &a)
    {
        // One animation may start inside another, but not a third inside those two; the pumps
        // would multiply at each level.
        if (profondeur() >= 2)
            return false;
        // After k sweeps the next one waits for action k * 2500: the first is free, the second
        // needs 2500 actions done, the third 5000.
        if (a.genre == Genre::Clic && (m_balayagesForme >= balayagesFormeMax ||
                                       m_faites < long(m_balayagesForme) * actionsVoulues / balayagesFormeMax))
            return false;
        // Comes to 800 pumps per action, with 500 actions of advance: 400000 pumps are allowed at
        // the very start. The test is made before an animation begins, so one may overrun, and the
        // next then waits until the actions catch up.
        return m_p.pump.count <= pompesBudget * (m_faites + 500) / actionsVoulues;
    }

    bool demarreAnimation(const Action &a)
    {
        return a.genre == Genre::Animation || (a.genre == Genre::Clic && balayageAuProchainClic());
    }

    // One action drawn among those the windows on screen offer.
    void agir(int ou)  // 0 top level, 1 inside a pump, 2 while a message is open
    {
        // Mostly the pupil stays with the window he last worked in, with a tool window longer.
        const int fidelite = m_fenetre == 7 || m_fenetre == 8 ? 95 : 60;
        // The chance is drawn before looking whether the window is shown, so the random sequence
        // does not depend on that. Zero means that any window will do.
        const int fenetre = chance(fidelite) && forms().shown(m_fenetre) ? m_fenetre : 0;
        std::vector<const Action *> offertes;
        int total = 0;
        for (const Action &a : m_actions) {
            if (!forms().shown(a.fenetre) || (fenetre && a.fenetre != fenetre))
                continue;
            // Animations over budget are left out before the draw, so their weight goes to the
            // remaining actions.
            if (demarreAnimation(a) && !animationPermise(a))
                continue;
            offertes.push_back(&a);
            total += a.poids;
        }
        if (offertes.empty())
            return;
        // The draw walks through the weights: with weights 18, 1 and 1, a draw of 18 fails the
        // first test, becomes 0 and picks the second action.
        int tirage = entier(total);
        const Action *choisie = offertes.back();
        for (const Action *a : offertes) {
            if (tirage < a->poids) {
                choisie = a;
                break;
            }
            tirage -= a->poids;
        }

        // All the bookkeeping from here is done before the action runs, since the action may start
        // an animation whose pumps call agir again and overwrite m_enCours and m_detail.
        const int d = profondeur();
        m_fenetre = choisie->fenetre;
        ++m_faites;
        ++m_melange[choisie->nom].first;
        if (ou == 1)
            ++m_melange[choisie->nom].second;
        // The counter grows with the deepest level reached, so no limit on depth has to be known
        // here.
        if (size_t(d) >= m_parProfondeur.size())
            m_parProfondeur.resize(size_t(d) + 1);
        ++m_parProfondeur[size_t(d)];
        m_profondeurMax = std::max(m_profondeurMax, d);
        if (ou == 1)
            ++m_dansPompes;
        if (ou == 2)
            ++m_dansMessages;
        m_detail.clear();
        m_enCours = choisie->nom;
        noter(d);
        m_detailAuPremierNiveau = ou == 0;
        // Kept apart from the log, where enough nested actions would push the top-level line out.
        if (ou == 0)
            m_auPremierNiveau = m_journal.back();
        choisie->faire();
    }

    void noter(int d)
    {
        m_journal.push_back("#" + std::to_string(m_faites) + " profondeur " + std::to_string(d) + " pompe " +
                            std::to_string(m_p.pump.count) + " : " + m_enCours + m_detail);
        // Only the last 16 lines are kept, enough to read what led to a failure.
        while (m_journal.size() > dernieresActions)
            m_journal.pop_front();
    }
    // Details known once the action has drawn them, added to its line of the log.
    void detail(const std::string &texte)
    {
        m_detail += " " + texte;
        // Completes the last line of the log, so an action must give its details before it does
        // anything that could set off another one.
        if (!m_journal.empty())
            m_journal.back() += " " + texte;
        if (m_detailAuPremierNiveau)
            m_auPremierNiveau += " " + texte;
    }

    void dansLaPompe(long n)
    {
        // Runs at each pump, millions of times, so the usual case leaves at once.
        if (n < m_prochainePompe)
            return;
        // Inside a nested animation the actions come further apart: it runs many times.
        m_prochainePompe = n + (profondeur() <= 1 ? entre(500, 5000) : entre(3000, 12000));
        // Past depth 3 the running animations are left to finish, which bounds the recursion.
        if (!m_panne.empty() || m_faites >= actionsVoulues || profondeur() > 3)
            return;
        agir(1);
        // What the real pump does next: the events that the action posted.
        QCoreApplication::processEvents();
        // Still inside an animation, so parked windows are allowed and only the common rules are
        // checked.
        verifier(false);
    }

    void dansLeMessage(const ScriptedMessages::Shown &m)
    {
        ++m_messages[m.title.toStdString() + " / " + m.text.left(30).toStdString()];
        // Sweeps are recognised by the message they show; this count feeds the pacing in
        // animationPermise. If the wording changed, the limit on sweeps would stop working without
        // any failure.
        if (m.text.startsWith(QStringLiteral("La largeur de ce")))
            ++m_balayagesForme;
        // Orientation animations are counted by the title of their message, for the log only; a
        // depth of 2 or more makes one nested.
        if (m.title == QStringLiteral("Zone de tolérance")) {
            ++m_animationsOrientation;
            if (profondeur() >= 2)
                ++m_animationsImbriquees;
        }
        // All counting is done above, so it holds even when no action follows. The draw comes last
        // and is made only if an action is still possible; about 15 messages in 100 get one.
        if (!m_panne.empty() || m_faites >= actionsVoulues || profondeur() > 3 || !chance(15))
            return;
        agir(2);
        verifier(false);
    }

    // --- The invariants.
    static int numero(const QWidget *w)
    {
        // The number is read from the class name: Form10 gives 10. A name without a number, or
        // with one outside 1 to 11, gives 0, meaning a window that is not ours.
        const QByteArray classe = w->metaObject()->className();
        if (!classe.startsWith("Form"))
            return 0;
        bool ok = false;
        const int n = classe.mid(4).toInt(&ok);
        return ok && n >= 1 && n <= 11 ? n : 0;
    }

    void panne(const std::string &quoi)
    {
        // The first failure is kept with the context of that moment; later ones may only follow
        // from it.
        if (m_panne.empty())
            m_panne = quoi + "\n" + contexte();
    }
    static std::string form(int n) { return "Form" + std::to_string(n); }

    void verifier(bool auPremierNiveau)
    {
        if (!m_panne.empty())
            return;
        Forms &f = forms();
        // Every window of ours, the registry's and the parked ones.
        std::array<int, 12> instances{}, aLEcran{};
        // Twelve places so that the form number is the index; place 0 stays unused.
        std::array<bool, 12> auRegistreVivante{};
        // This list includes hidden windows, which is how discarded forms that still exist are
        // found.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            const int n = numero(w);
            if (n == 0)
                continue;
            ++instances[n];
            if (w->isVisible())
                ++aLEcran[n];
            // Addresses are compared without following the registry's pointer. Any other instance
            // of the same form is a discarded one, which may still exist but not be visible.
            if (w == f.existing(n))
                auRegistreVivante[n] = true;
            else if (w->isVisible())
                panne("une " + form(n) + " jetee est a l'ecran");
        }
        int horsRegistre = 0;
        for (int n = 1; n <= 11; ++n) {
            if (aLEcran[n] > 1)
                panne(std::to_string(aLEcran[n]) + " " + form(n) + " a l'ecran");
            // The registry holds a pointer that matches no living window of that number: either
            // the form is destroyed or it is of another class.
            if (f.exists(n) && !auRegistreVivante[n])
                panne("le registre tient une " + form(n) + " qui n'en est pas une ou n'est plus");
            // With two Form5 alive and one in the registry this adds 1, which parkedCount must
            // account for; a difference either way is a lost or a doubly counted window.
            horsRegistre += instances[n] - (f.exists(n) ? 1 : 0);
        }
        if (horsRegistre != f.parkedCount())
            panne(std::to_string(horsRegistre) + " fenetres hors du registre pour " + std::to_string(f.parkedCount()) + " garees");
        // A closed form may still exist while an animation uses it, but asking the registry for
        // that number must not bring it back. The pointer turns null by itself when the window is
        // destroyed.
        for (const QPointer<QWidget> &fermee : m_fermees)
            for (int n = 1; n <= 11 && fermee; ++n)
                if (f.existing(n) == fermee.data())
                    panne("une " + form(n) + " fermee est encore au registre");
        if (!f1().isVisible())
            panne("la fenetre principale n'est plus a l'ecran");
        if (auPremierNiveau) {
            // The top level means that no pump is running and nothing is waiting to be destroyed.
            if (profondeur() != 0)
                panne("profondeur " + std::to_string(profondeur()) + " au premier niveau");
            if (f.parkedCount() != 0)
                panne(std::to_string(f.parkedCount()) + " fenetres encore garees au premier niveau");
            for (const QPointer<QWidget> &fermee : m_fermees)
                if (!fermee.isNull())
                    panne("une fenetre fermee n'est pas detruite au premier niveau");
            // After this check nothing closed earlier is left to follow, so the list covers one
            // top-level action at a time.
            m_fermees.clear();
        }

        static const std::set<QString> specifications{
            QString(), QStringLiteral("Planéité"), QStringLiteral("Cylindricité"), QStringLiteral("Inclinaison"),
            QStringLiteral("Parallélisme"), QStringLiteral("Perpendicularité"), QStringLiteral("Coaxialité"),
            QStringLiteral("Coaxialité ")};
        // The match is exact, so Coaxialité with and without its trailing space are two separate
        // accepted values.
        if (!specifications.count(f1().specCourante()))
            panne("specCourante vaut \"" + f1().specCourante().toStdString() + "\"");
        const std::pair<const char *, const LineShape *> lignes[] = {
            {"Line2", &f1().Line2}, {"Line3", &f1().Line3}, {"Line4", &f1().Line4}, {"Line7", &f1().Line7}, {"Line8", &f1().Line8}};
        for (const auto &[nom, l] : lignes) {
            // Angles such as 1e400 or nan, typed by taperAngle, or segments of zero length are
            // what could bring an infinity or a NaN this far.
            if (!std::isfinite(l->X1()) || !std::isfinite(l->Y1()) || !std::isfinite(l->X2()) || !std::isfinite(l->Y2()))
                panne(std::string(nom) + " a une extremite infinie ou indefinie");
            if (l->BorderWidth() < 1)
                panne(std::string(nom) + " a un trait de largeur " + std::to_string(l->BorderWidth()));
        }
        // Back in the event loop, the drawing presents what changed, whatever the lines hold.
        if (auPremierNiveau)
            f1().arriereplan->presentPending();
    }

    // The frame on screen is the one composed afresh from the lines: nothing was left behind.
    void verifierImage()
    {
        if (!m_panne.empty())
            return;
        ++m_imagesControlees;
        Canvas *canvas = f1().arriereplan;
        const QImage presentee = canvas->image();
        const QImage refaite = canvas->composedAfresh();
        // The pixel search reads both images at the same coordinates and needs equal sizes.
        if (presentee.size() != refaite.size()) {
            panne("l'image presentee n'a pas la taille du dessin");
            return;
        }
        // The fast comparison settles the usual case. The search below runs only after a mismatch
        // and names the first differing pixel by rows; if no pixel differs, nothing is reported.
        if (presentee == refaite)
            return;
        for (int y = 0; y < presentee.height(); ++y)
            for (int x = 0; x < presentee.width(); ++x)
                if (presentee.pixel(x, y) != refaite.pixel(x, y)) {
                    panne("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") presente autrement qu'il se compose");
                    return;
                }
    }

    // --- The pictures a pupil chooses, good, cut and unreadable.
    void preparerFichiers()
    {
        QImage dessin(570, 377, QImage::Format_RGB32);
        dessin.fill(Qt::white);
        {
            // A stepped shaft with a bore, in black outlines.
            QPainter p(&dessin);
            // The painter lives in its own block, so it has finished with the image before the
            // copies are saved.
            p.setPen(QPen(Qt::black, 2));
            p.drawPolyline(QPolygon({{40, 300}, {40, 120}, {260, 120}, {260, 80}, {520, 80}, {520, 300}, {40, 300}}));
            p.drawRect(330, 180, 120, 60);
            p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
            p.drawLine(20, 210, 550, 210);
        }
        // Has an alpha channel, with a line on a fully transparent ground, to exercise a picture
        // without a background colour.
        QImage transparent(300, 200, QImage::Format_ARGB32);
        transparent.fill(Qt::transparent);
        {
            QPainter p(&transparent);
            p.setPen(QPen(Qt::black, 3));
            p.drawLine(10, 150, 290, 150);
        }
        const QString png = ecrire("dessin.png", dessin, "png");
        const QString jpg = ecrire("dessin.jpg", dessin.scaled(640, 400), "jpeg");
        const QString bmp = ecrire("petit.bmp", dessin.scaled(200, 130), "bmp");
        const QString alpha = ecrire("transparent.png", transparent, "png");
        // A file that cannot be opened gives empty contents, so the cut copies made from it would
        // be empty too.
        auto contenu = [](const QString &chemin) {
            QFile f(chemin);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        QByteArray bruit;
        // These 4000 draws come from the session's own generator: changing their number changes
        // every later choice for the same seed.
        for (int i = 0; i < 4000; ++i)
            bruit.append(char(m_alea() & 0xff));
        // The good PNG must stay first, for fermerPendantUneAnimation. The noise follows a valid
        // eight-byte PNG signature, so it is recognised as PNG and fails only on its contents. The
        // folder and the absent file give paths that are no readable file.
        m_fichiers = {
            {"bon png", png},
            {"bon jpeg", jpg},
            {"petit bmp", bmp},
            {"png transparent", alpha},
            {"png coupe", octets("coupe.png", contenu(png).left(contenu(png).size() / 2))},
            {"jpeg coupe", octets("coupe.jpg", contenu(jpg).left(contenu(jpg).size() * 3 / 5))},
            {"bruit", octets("bruit.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + bruit)},
            {"vide", octets("vide.jpg", QByteArray())},
            {"dossier", m_dossier.path()},
            {"absent", m_dossier.filePath(QStringLiteral("absent.png"))},
            {"annule", std::nullopt},
        };
    }
    QString ecrire(const char *nom, const QImage &image, const char *format)
    {
        const QString chemin = m_dossier.filePath(QString::fromLatin1(nom));
        QImageWriter writer(chemin, format);
        // Called from the constructor, so a failure recorded here stops jouer before its first
        // action.
        if (!writer.write(image))
            panne(std::string("impossible d'ecrire ") + nom);
        return chemin;
    }
    QString octets(const char *nom, const QByteArray &data)
    {
        const QString chemin = m_dossier.filePath(QString::fromLatin1(nom));
        // The file is closed when f goes out of scope, so the bytes are on disk before the path is
        // used.
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly))
            f.write(data);
        return chemin;
    }

    // --- What the pupil does.
    void clicDessin()
    {
        Canvas *canvas = f1().arriereplan;
        const QSize dessin = canvas->drawingSize();
        int x, y;
        if (chance(40)) {
            // A few columns and rows, so that vertical, flat and zero-length segments come often.
            x = std::min(canvas->width() - 1, dessin.width() * entre(0, 6) / 6);
            y = std::min(canvas->height() - 1, dessin.height() * entre(0, 4) / 4);
        } else {
            // Lets some clicks fall up to 40 pixels right of the drawing or 20 below it, as far as
            // the canvas goes. The lower limit of 1 keeps entier from dividing by zero.
            x = entier(std::max(1, std::min(canvas->width(), dessin.width() + 40)));
            y = entier(std::max(1, std::min(canvas->height(), dessin.height() + 20)));
        }
        // Repeated entries are weights: the left button comes up twice in four, no modifier key
        // twice in five.
        static const Qt::MouseButton boutons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        static const Qt::KeyboardModifiers touches[] = {Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier,
                                                        Qt::ControlModifier, Qt::AltModifier};
        // Written before the click, which may run a whole sweep with other actions inside it.
        detail("(" + std::to_string(x) + ", " + std::to_string(y) + ")");
        QTest::mouseClick(canvas, boutons[entier(4)], touches[entier(5)], QPoint(x, y));
    }

    // What a click on a button ends in; the drawing, which is ours, gets real mouse events.
    void cliquer(QAbstractButton *b) { b->click(); }

    void barre(QScrollBar *bar)
    {
        static const QAbstractSlider::SliderAction pas[] = {
            QAbstractSlider::SliderSingleStepAdd, QAbstractSlider::SliderSingleStepSub,
            QAbstractSlider::SliderPageStepAdd, QAbstractSlider::SliderPageStepSub,
            QAbstractSlider::SliderToMinimum, QAbstractSlider::SliderToMaximum};
        if (chance(50)) {
            // Stays within the range of the bar; the other branch goes through its step actions,
            // so both ways of moving it are used.
            const int v = entre(bar->minimum(), bar->maximum());
            detail("= " + std::to_string(v));
            bar->setValue(v);
        } else {
            const int i = entier(6);
            detail("pas " + std::to_string(i));
            bar->triggerAction(pas[i]);
        }
    }

    void taperAngle()
    {
        // Mixes ordinary angles with decimal commas, signs alone, stray spaces, numbers too large
        // or too small for a double, and plain text.
        static const std::vector<QString> textes{
            QStringLiteral("45"), QStringLiteral("90"), QStringLiteral("30"), QStringLiteral("0"),
            QStringLiteral("-30"), QStringLiteral("180"), QStringLiteral("360"), QStringLiteral("12.5"),
            QStringLiteral("12,5"), QStringLiteral("1e3"), QStringLiteral("1e308"), QStringLiteral("1e400"),
            QStringLiteral("-1e-320"), QStringLiteral("abc"), QStringLiteral("4 5"), QStringLiteral("45\u00b0"),
            QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("."), QStringLiteral("e5"),
            QStringLiteral("+"), QStringLiteral("99999999999999999999"), QStringLiteral("0,0001"),
            QStringLiteral("-0"), QStringLiteral("  7  "), QStringLiteral("x")};
        QLineEdit *texte = forms().form6()->Text1;
        // Five times in ten the text is replaced, three times something is added to it, twice one
        // to four characters are erased. Adding to old text also makes entries that are not in the
        // list.
        const int comment = entier(10);
        if (comment < 5) {
            const QString t = parmi(textes);
            detail("\"" + t.toStdString() + "\"");
            texte->selectAll();
            QTest::keyClick(texte, Qt::Key_Backspace);
            QTest::keyClicks(texte, t);
        } else if (comment < 8) {
            const QString t = parmi(textes);
            detail("+\"" + t.toStdString() + "\"");
            // Moves the cursor to the end without selecting, so that typing adds to the text
            // instead of replacing it.
            texte->end(false);
            QTest::keyClicks(texte, t);
        } else {
            const int n = entre(1, 4);
            detail("effacer " + std::to_string(n));
            for (int i = 0; i < n; ++i)
                QTest::keyClick(texte, Qt::Key_Backspace);
        }
    }

    void chargerImage()
    {
        const Fichier &fichier = parmi(m_fichiers);
        detail(fichier.nom);
        // The answer must be in place before the menu action, which opens the scripted dialog.
        m_p.files.answer = fichier.chemin;
        f1().image->trigger();
    }

    void fermer(int n)
    {
        QWidget *w = forms().existing(n);
        // Noted before closing, while the registry still gives the window; verifier then follows
        // it until it is destroyed. The action is offered only when the form is shown, so w is not
        // null.
        m_fermees.emplace_back(w);
        ++m_fermetures;
        w->close();
    }

    void construireActions()
    {
        Forms &f = forms();
        auto calme = [this](const char *nom, int fenetre, int poids, std::function<void()> faire) {
            m_actions.push_back({nom, fenetre, poids, Genre::Calme, std::move(faire)});
        };
        auto anime = [this](const char *nom, int fenetre, int poids, std::function<void()> faire) {
            m_actions.push_back({nom, fenetre, poids, Genre::Animation, std::move(faire)});
        };
        // By far the heaviest weight, because an exercise advances by clicks on the drawing. It is
        // the only action whose kind depends on the state of the exercise.
        m_actions.push_back({"Form1 clic sur le dessin", 1, 18, Genre::Clic, [this] { clicDessin(); }});
        calme("Form1 Planéité", 1, 1, [this] { cliquer(f1().Command1); });
        calme("Form1 Cylindricité", 1, 1, [this] { cliquer(f1().Command2); });
        calme("Form1 Inclinaison", 1, 1, [this] { cliquer(f1().Command3); });
        calme("Form1 Parallèlisme", 1, 1, [this] { cliquer(f1().Command4); });
        calme("Form1 Perpendicularité", 1, 1, [this] { cliquer(f1().Command5); });
        calme("Form1 Coaxialité", 1, 2, [this] { cliquer(f1().Command6); });
        calme("Form1 Effacer", 1, 2, [this] { f1().efface->trigger(); });
        calme("Form1 Charger une image", 1, 2, [this] { chargerImage(); });
        calme("Form1 Aide", 1, 1, [this] { f1().aide->trigger(); });
        calme("Form1 A propos", 1, 1, [this] { f1().apropos->trigger(); });
        calme("Form1 largeur de zone", 1, 3, [this] { barre(f1().VScroll1); });

        // The forms are looked up when the action runs and not captured here: a closed dialog may
        // be replaced by a new instance later.
        calme("Form2 simple", 2, 3, [&f, this] { cliquer(f.form2()->Option1); });
        calme("Form2 commune", 2, 3, [&f, this] { cliquer(f.form2()->Option2); });
        calme("Form2 Valider", 2, 5, [&f, this] { cliquer(f.form2()->Command1); });
        calme("Form3 plan", 3, 3, [&f, this] { cliquer(f.form3()->Option1); });
        calme("Form3 axe", 3, 3, [&f, this] { cliquer(f.form3()->Option2); });
        calme("Form3 Valider", 3, 5, [&f, this] { cliquer(f.form3()->Command1); });
        calme("Form4 plans", 4, 3, [&f, this] { cliquer(f.form4()->Option1); });
        calme("Form4 axes", 4, 3, [&f, this] { cliquer(f.form4()->Option2); });
        calme("Form4 Valider", 4, 5, [&f, this] { cliquer(f.form4()->Command1); });
        calme("Form5 coté 1", 5, 3, [&f, this] { cliquer(f.form5()->Option1); });
        calme("Form5 coté 2", 5, 3, [&f, this] { cliquer(f.form5()->Option2); });
        // Declared as an animation, like the same button of Form6 and Form9, so it is offered only
        // within the pump budget.
        anime("Form5 Valider", 5, 4, [&f, this] { cliquer(f.form5()->Command3); });
        calme("Form6 texte", 6, 6, [this] { taperAngle(); });
        anime("Form6 Valider", 6, 5, [&f, this] { cliquer(f.form6()->Command1); });
        calme("Form7 gauche", 7, 4, [&f, this] { cliquer(f.form7()->Command1); });
        calme("Form7 droite", 7, 4, [&f, this] { cliquer(f.form7()->Command2); });
        calme("Form7 orientation <", 7, 4, [&f, this] { cliquer(f.form7()->Command3); });
        calme("Form7 orientation >", 7, 4, [&f, this] { cliquer(f.form7()->Command4); });
        calme("Form7 haut", 7, 4, [&f, this] { cliquer(f.form7()->Command5); });
        calme("Form7 bas", 7, 4, [&f, this] { cliquer(f.form7()->Command6); });
        calme("Form7 diamètre >", 7, 4, [&f, this] { cliquer(f.form7()->Command7); });
        calme("Form7 diamètre <", 7, 4, [&f, this] { cliquer(f.form7()->Command8); });
        calme("Form8 <", 8, 5, [&f, this] { cliquer(f.form8()->Command1); });
        calme("Form8 >", 8, 5, [&f, this] { cliquer(f.form8()->Command2); });
        calme("Form8 basculer", 8, 4, [&f, this] { cliquer(f.form8()->Check1); });
        calme("Form9 coté 1", 9, 2, [&f, this] { cliquer(f.form9()->Option1); });
        calme("Form9 coté 2", 9, 2, [&f, this] { cliquer(f.form9()->Option2); });
        calme("Form9 diamètre", 9, 3, [&f, this] { barre(f.form9()->HScroll1); });
        anime("Form9 Valider", 9, 4, [&f, this] { cliquer(f.form9()->Command3); });
        calme("Form11 coté 1", 11, 2, [&f, this] { cliquer(f.form11()->Option1); });
        calme("Form11 coté 2", 11, 2, [&f, this] { cliquer(f.form11()->Option2); });
        calme("Form11 diamètre", 11, 3, [&f, this] { barre(f.form11()->HScroll1); });
        // Quiet, unlike the same button of the three other dialogs: it is offered whatever the
        // budget.
        calme("Form11 Valider", 11, 4, [&f, this] { cliquer(f.form11()->Command3); });
        // Every dialog's close box.
        static const char *const fermetures[] = {nullptr, nullptr, "Form2 fermer", "Form3 fermer", "Form4 fermer",
                                                 "Form5 fermer", "Form6 fermer", "Form7 fermer", "Form8 fermer",
                                                 "Form9 fermer", "Form10 fermer", "Form11 fermer"};
        // Starts at 2 because the main window must stay open during the session. Form10 has no
        // other action in the list, hence its larger weight.
        for (int n = 2; n <= 11; ++n)
            calme(fermetures[n], n, n == 10 ? 3 : 1, [n, this] { fermer(n); });
    }

    Program &m_p;
    QtMessageHandler m_gestionnaire = nullptr;
    // The single source of chance: with the same seed and the same program the session repeats.
    std::mt19937 m_alea;
    std::uint32_t m_graine;
    // Deletes its folder and the pictures in it when the session ends.
    QTemporaryDir m_dossier;
    std::vector<Fichier> m_fichiers;
    std::vector<Action> m_actions;
    std::vector<QPointer<QWidget>> m_fermees;
    int m_fenetre = 1;
    // Declared after m_fenetre, which its callback writes, so it is built later and destroyed
    // earlier.
    Apparitions m_apparitions;

    long m_faites = 0;
    // Starts at 0, so the first pump of the session already carries an action.
    long m_prochainePompe = 0;
    long m_dernierControleImage = 0;
    int m_balayagesForme = 0;
    int m_animationsOrientation = 0;
    int m_animationsImbriquees = 0;
    int m_imagesControlees = 0;
    int m_fermetures = 0;
    int m_profondeurMax = 0;
    long m_dansPompes = 0, m_dansMessages = 0;
    qint64 m_duree = 0;
    // Starts with one place so that bilan can read depth 0 even when no action was made.
    std::vector<long> m_parProfondeur = std::vector<long>(1, 0);
    std::map<std::string, std::pair<long, long>> m_melange;  // in all, inside a pump
    std::map<std::string, long> m_messages;
    std::string m_enCours, m_detail;
    std::string m_auPremierNiveau;  // the top-level action under way, with its details
    bool m_detailAuPremierNiveau = false;
    std::deque<std::string> m_journal;
    std::string m_panne;
};

// A sanitizer report or an abort ends the process at once: the context goes to the log first.
void signalerContexte()
{
    // The pointer is null outside a session, and then there is nothing to say.
    if (sessionCourante)
        std::fprintf(stderr, "\nSession interrompue: %s\n", sessionCourante->contexte().c_str());
}

extern "C" void surAbandon(int)
{
    signalerContexte();
    // The default action is put back first; otherwise the abort below would come here again
    // instead of ending the process.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

TEST_F(ProgramTest, ALongRandomSessionLeavesEveryWindowInAStateTheProgramCanBeIn)
{
#ifdef ROBUSTESSE_SANITIZER
    __sanitizer_set_death_callback(&signalerContexte);
#endif
    std::signal(SIGABRT, &surAbandon);
    {
        // The inner block destroys the session, and with it its hooks, before the default abort
        // handling returns.
        Session session(p(), graine());
        session.jouer();
        // Printed before the assertion so that the log has the counts of a failing run too.
        std::cout << session.bilan() << std::endl;
        // The closing scenario starts only from a session without failures, so a failure in it
        // belongs to that scenario.
        ASSERT_TRUE(session.panne().empty()) << session.panne();
        session.fermerPendantUneAnimation();
        ASSERT_TRUE(session.panne().empty()) << session.panne();
    }
    std::signal(SIGABRT, SIG_DFL);
}

} // namespace

#include "session_test.moc"
