#pragma once
#include "app/Form1.h"
#include "construction/Construction.h"
#include "toolkit/Canvas.h"
#include "toolkit/Context.h"

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Message boxes answered at once; each one is recorded, and a test may act while it is "open".
class ScriptedMessages : public MessageBox
{
public:
    struct Shown
    {
        QString text, title;
        Icon icon;
    };
    std::vector<Shown> shown;
    std::function<void(const Shown &)> whileOpen;

    using MessageBox::MessageBox;
    QString lastText() const { return shown.empty() ? QString() : shown.back().text; }

protected:
    void showModal(const QString &text, const QString &title, Icon icon) override
    {
        shown.push_back({text, title.isEmpty() ? applicationTitle() : title, icon});
        if (whileOpen) {
            auto action = whileOpen;  // the action may show a box itself
            action(shown.back());
        }
    }
};

// Counts pumps and runs a test's action at a chosen pump, as an event arriving then would.
class ScriptedPump : public EventPump
{
public:
    long count = 0;
    std::map<long, std::function<void()>> at;
    std::function<void(long)> every;

    using EventPump::EventPump;

protected:
    void pumpEvents() override
    {
        const long n = ++count;
        if (auto it = at.find(n); it != at.end()) {
            auto action = std::move(it->second);
            at.erase(it);
            action();
        }
        if (every)
            every(n);
    }
};

class ScriptedFiles : public FileDialog
{
public:
    std::optional<QString> answer;
    int asked = 0;

    using FileDialog::FileDialog;

protected:
    std::optional<QString> chooseFile() override
    {
        ++asked;
        return answer;
    }
};

// One fresh run of the program, with scripted services.
struct Program
{
    LoopNesting nesting;
    ScriptedMessages messages{nesting};
    ScriptedPump pump{nesting};
    ScriptedFiles files{nesting};
    int ended = 0;
    Context context{messages, pump, files, [this] { ++ended; }};

    Form1 &form1() { return *context.forms.form1(); }
    EtatExercice &etat() { return form1().construction().etat; }
    void press(float x, float y) { form1().traiterClicDessin(Qt::LeftButton, Qt::NoModifier, x, y); }
};

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        program = std::make_unique<Program>();
        program->form1().show();
    }
    void TearDown() override { program.reset(); }

    Program &p() { return *program; }
    Form1 &f1() { return program->form1(); }
    Forms &forms() { return program->context.forms; }

    std::unique_ptr<Program> program;
};

struct Ends
{
    float x1, y1, x2, y2;
};
inline Ends endsOf(const LineShape &l)
{
    return {l.X1(), l.Y1(), l.X2(), l.Y2()};
}

// Notes, in order, what each write to the watched lines of Form1 changed: "3X1 3Y1 2V " (the
// line's name, then the coordinate, "V" for the visibility, "--" for a write that changed nothing).
// It stands in for the canvas while it watches; the canvas has its lines back afterwards.
class EcrituresLignes : public LineObserver
{
public:
    EcrituresLignes(Form1 &form1, std::initializer_list<std::pair<LineShape *, const char *>> lignes)
        : m_form1(form1)
    {
        for (auto [ligne, nom] : lignes) {
            m_lignes.push_back({ligne, nom, ligne->observerTag(), etatDe(*ligne)});
            ligne->setObserver(this);
        }
    }
    ~EcrituresLignes() override { arreter(); }

    std::string log;

    // The canvas watches its lines again; later writes are not noted.
    void arreter()
    {
        for (const Ligne &l : m_lignes)
            l.ligne->setObserver(m_form1.arriereplan, l.tag);
        m_lignes.clear();
    }

    void lineChanged(const LineShape &ligne) override
    {
        for (Ligne &l : m_lignes) {
            if (l.ligne != &ligne)
                continue;
            const Etat e = etatDe(ligne);
            const char *quoi = e.x1 != l.dernier.x1        ? "X1"
                               : e.y1 != l.dernier.y1      ? "Y1"
                               : e.x2 != l.dernier.x2      ? "X2"
                               : e.y2 != l.dernier.y2      ? "Y2"
                               : e.visible != l.dernier.visible ? "V"
                                                           : "--";
            log += l.nom + std::string(quoi) + " ";
            l.dernier = e;
        }
    }

private:
    struct Etat
    {
        float x1, y1, x2, y2;
        bool visible;
    };
    struct Ligne
    {
        LineShape *ligne;
        std::string nom;
        int tag;
        Etat dernier;
    };
    static Etat etatDe(const LineShape &l) { return {l.X1(), l.Y1(), l.X2(), l.Y2(), l.Visible()}; }

    Form1 &m_form1;
    std::vector<Ligne> m_lignes;
};
