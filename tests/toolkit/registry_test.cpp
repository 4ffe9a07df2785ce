#include "support/Harness.h"

#include "verification/Form7.h"
#include "verification/Form8.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>

namespace {

TEST_F(ProgramTest, WindowsAreCreatedOnFirstReferenceAndOnlyOnce)
{
    EXPECT_FALSE(forms().exists(7));
    Form7 *first = forms().form7();
    EXPECT_TRUE(forms().exists(7));
    EXPECT_FALSE(first->isVisible()) << "a reference creates the window hidden";
    EXPECT_EQ(forms().form7(), first);
    first->showForm();
    first->showForm();
    EXPECT_TRUE(forms().shown(7));
}

TEST_F(ProgramTest, CloseBoxDiscardsAndTheNextReferenceCreatesAnew)
{
    Form7 *first = forms().form7();
    first->showForm();
    QPointer<QWidget> guard(first);
    first->close();
    EXPECT_FALSE(forms().exists(7));
    QCoreApplication::processEvents();
    EXPECT_TRUE(guard.isNull()) << "deleted once back in the event loop";
    EXPECT_NE(forms().form7(), nullptr);
    EXPECT_FALSE(forms().shown(7));
}

// A window closed from inside a pump that its own handler runs must outlive that handler: the
// pump itself marks the nesting, so the scripted one guards as the real one does.
TEST_F(ProgramTest, WindowClosedInsideItsHandlersPumpIsNotDeletedUnderIt)
{
    Form7 *window = forms().form7();
    window->showForm();
    QPointer<QWidget> guard(window);
    p().pump.at[2] = [&] {
        window->close();
        QCoreApplication::processEvents();  // what the real pump does next
    };
    // The handler's animation: pumps, and uses its window between them.
    for (int i = 0; i < 5; ++i) {
        p().context.pump.pump();
        window->setWindowTitle(QStringLiteral("touched"));
    }
    EXPECT_FALSE(guard.isNull());
    EXPECT_FALSE(forms().exists(7));
    QCoreApplication::processEvents();
    EXPECT_TRUE(guard.isNull()) << "deleted once control is back in the event loop";
}

// A message box or the file dialog may be where the close box is pressed, in the middle of a
// handler of the window being closed.
TEST_F(ProgramTest, WindowClosedWhileAMessageIsOpenOutlivesTheHandlerThatShowedIt)
{
    Form7 *window = forms().form7();
    window->showForm();
    QPointer<QWidget> guard(window);
    p().messages.whileOpen = [&](const ScriptedMessages::Shown &) {
        window->close();
        QCoreApplication::processEvents();
    };
    p().context.messages.show(QStringLiteral("m"), QString(), MessageBox::Icon::None);
    window->setWindowTitle(QStringLiteral("touched"));
    EXPECT_FALSE(guard.isNull());
    QCoreApplication::processEvents();
    EXPECT_TRUE(guard.isNull());
}

TEST_F(ProgramTest, DecalageOutlivesItsWindow)
{
    forms().decalage = 150;
    forms().form8()->close();
    QCoreApplication::processEvents();
    forms().form8();
    EXPECT_EQ(forms().decalage, 150);
}

} // namespace
