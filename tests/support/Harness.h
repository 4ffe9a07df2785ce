#pragma once
#include "app/Form1.h"
#include "construction/Construction.h"
#include "toolkit/Context.h"

#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <map>
#include <memory>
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
