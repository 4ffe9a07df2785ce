// The "?" menu of the main window: help and about. Neither touches the exercise.
#include "app/Form1.h"

#include "app/Form10.h"
#include "toolkit/Context.h"

void Form1::afficherAide()
{
    m_context.forms.form10()->showForm();
}

void Form1::afficherAPropos()
{
    // No title of its own: the box bears the application's.
    m_context.messages.show(QStringLiteral("Ce didacticiel a pour but d'aider à comprendre comment les spécifications géométriques sont codifiées sur un dessin de définition, en traçant soi-même les zones de tolérance.") +
                                QLatin1Char('\n') + QStringLiteral("Auteur : Dorvange"),
                            QString(), MessageBox::Icon::None);
}
