#pragma once
// The printer that "Imprimir" and "Imprime Figura" share. Like the system's one printer, its settings
// (the printer chosen, the page, the orientation) and the font its canvas holds outlive a command.

#include "document/report/report_layout.h"

#include <QImage>

#include <cstddef>

class QFont;
class QPaintDevice;
class QPrinter;
class QRect;
class QSize;
class QString;
class QWidget;

// The file a print to a file proposes: the project's name with ".pdf", beside the project; "SemNome.pdf"
// in the current folder (the home folder when the current one takes no files) for an unnamed project.
QString ProposedPdfFile();

// Created on first use at the printer's own resolution; lives until the application ends.
QPrinter& SharedPrinter();

// The font the report measures "W" in: the toolkit's default font at 8 points until the first report of
// the run, "Arial" 8 points from then on.
QFont& PrinterCanvasFont();

// The case whose report "Imprimir" prints: the one whose results the results window shows (the case
// chosen; under "Envoltória" the first that solved), the first when that is no case of the project now.
std::size_t ReportedCaseIndex(std::size_t caseCount);

// The texts the report prints, read from both windows now: the captions and fields of the data window
// (the loads of the case reported), the section count and allowable stress, the notable-values grid and
// the SectionCount + 1 section rows; with more than one load case, the cases' page, every case solved
// anew from the data window's texts.
ReportTexts ReportTextsShown();

// The pixel size of a picture page's image: the page (a printer's, a PDF file's) at its resolution, up to
// 300 dots per inch.
QSize PrintedPictureSize(const QPaintDevice& page);
// A rectangle of a window's client area painted by the window into an image of the given size, stretched
// as a picture page stretches it.
QImage RenderWindowArea(QWidget& window, const QRect& area, const QSize& size);

// The pages of "Imprimir" answered "Sim" (the diagrams page, when asked, then the report) and, when
// asked, the landscape page of "Imprime Figura", all in one PDF file, drawn as those commands draw them
// and without a question. False when it failed, which the error box of the Dialogs has been told.
bool PrintPagesToPdf(const QString& path, bool withDiagrams, bool withFigure);
