#pragma once
// The data entry window, the program's main window: the twenty-one typed texts, the figure or the
// reference tables, the project commands and the analysis command "Avançar".

#include <QList>
#include <QStringList>
#include <QWidget>
#include <memory>

class QLineEdit;
namespace Ui {
class TFormDados;
}

class TFormDados : public QWidget {
    Q_OBJECT
public:
    explicit TFormDados(QWidget* parent = nullptr);
    ~TFormDados() override;

    // The 23 project fields in file order: the group boxes by creation order, then the results tab.
    QList<QLineEdit*> ProjectFields() const;
    // Each makes `path` the current project's file only when it succeeds: a file that could not be read
    // or written never becomes the target of a later save.
    bool SaveProjectFile(const QString& path);
    bool LoadProjectFile(const QString& path);
    // The texts of a project read elsewhere, shown as a project opened from `path`.
    void ShowProject(const QStringList& texts, const QString& path);
    void ClearProject();
    // Opens a project given without the open dialog (a dropped file, the command line) as "Abrir..."
    // opens the one chosen in it, the save prompt first.
    void OpenProject(const QString& path);

    // The results window's recalculation writes these before it runs the analysis again.
    void setDimensionTexts(const QString& df, const QString& db, const QString& l);

public slots:
    void BitBtnValClick();
    bool BitBtnSaveClick();
    void BitBtnOpenClick();
    void BitBtnNovoClick();
    void BitBtnAvancarClick();
    void BitBtnFimClick();
    void BtnImpFigClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    bool SaveChangesIfWanted(const QString& question);  // false: the pending command stops
    bool SaveBeforeDiscard();
    void openChosenFile(const QString& path);
    void setCaptions(const QString& caption);
    void focusNextField(QWidget* from);
    QList<QLineEdit*> dataFields() const;  // the 21 fields of this window

    std::unique_ptr<Ui::TFormDados> m_ui;
};
