#pragma once
// The two windows, created once per test process with the start-up warning answered, and a fixture
// that gives every test a fresh unnamed, unchanged project and a strict scripted Dialogs.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>
#include <utility>

#include "app/forms.h"
#include "data_window/form_dados.h"
#include "results_window/form_res.h"
#include "support/scripted_dialogs.h"

extern const char* const kStartupWarning;

// Creates the windows on first use; the start-up warning is checked then.
void EnsureForms();
// The two windows' captions right after they were created.
std::pair<QString, QString> StartupCaptions();

template <typename T = QLineEdit>
T* Find(QWidget* window, const char* name) {
    T* widget = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << "no control " << name;
    return widget;
}

inline QLineEdit* DataField(const char* name) {
    return Find<QLineEdit>(FormDados, name);
}
inline QLineEdit* ResultsField(const char* name) {
    return Find<QLineEdit>(FormRes, name);
}

// The belled caisson of the engine tests, typed into the data window (comma locale).
void TypeBelledCaisson();

class FormsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<ScriptedDialogs> dialogs;
    QTemporaryDir folder;
};
