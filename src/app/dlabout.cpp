// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/dlabout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/program_arguments.h"
#include "ui/qt_dialog_layout.h"
#include "ui/qt_icons.h"
#include "ui/qt_window_frame.h"

namespace karteo {

namespace {

// Lines of about this many characters are read most easily; the paragraphs wrap at it.
constexpr int kLineLength = 50;

// A paragraph that the window wraps at its width, not at line breaks of its own.
QLabel* Paragraph(QWidget* parent, const char* name, const char* text) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  // Wrapping makes the label's height depend on its width, which the sizing at the end of the
  // constructor relies on.
  label->setWordWrap(true);
  return label;
}

}  // namespace

// Builds the whole window once. The widgets get the dialog as parent, so Qt deletes them with it.
TF_dlabout::TF_dlabout(QWidget* parent) : QDialog(parent) {
  setObjectName("F_dlabout");
  setWindowTitle("About");
  setModal(true);

  auto* logo = new QLabel(this);
  // The size is in logical pixels; at a device pixel ratio of 2 the icon is asked for 128 by 128
  // real pixels and stays sharp.
  logo->setPixmap(ApplicationIcon().pixmap(QSize(64, 64), devicePixelRatioF()));
  logo->setAccessibleName("Karteo");
  LabelTitle = new QLabel("<b style='font-size:18pt'>Karteo</b><br>Hypertext-Lernprogramm", this);
  LabelTitle->setObjectName("LabelTitle");
  // The length is passed along with the data, so the version text needs no terminating null.
  LabelVersion = new QLabel(
      QString("Version %1").arg(QString::fromUtf8(kProgramVersion.data(), kProgramVersion.size())),
      this);
  LabelVersion->setObjectName("LabelVersion");
  LabelText = Paragraph(this, "LabelText",
                        "Lernen mit Karteikarten: Karteo merkt sich jede Antwort, sagt voraus, "
                        "wie lange Sie eine Karte behalten, und legt Ihnen immer die Karte vor, "
                        "die es am nötigsten hat.");
  LabelMedia = Paragraph(this, "LabelMedia",
                         "Karten können Text, Bilder, Klänge, Videos und Verweise auf andere "
                         "Karten enthalten.");
  LabelLizenz = Paragraph(this, "LabelLizenz",
                          "Karteo ist freie Software unter der GNU General Public License, "
                          "Version 3 oder später (GPL-3.0-or-later), und kommt ohne jede "
                          "Gewährleistung.");
  BitBtnOk = new QPushButton("OK", this);
  BitBtnOk->setObjectName("BitBtnOk");
  BitBtnOk->setDefault(true);

  auto* head = new QHBoxLayout;
  head->addWidget(logo);
  head->addWidget(LabelTitle, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(LabelVersion);
  layout->addWidget(LabelText);
  layout->addWidget(LabelMedia);
  layout->addWidget(LabelLizenz);
  // Takes up spare height, so that the button row stays at the bottom when the window is enlarged.
  layout->addStretch();
  layout->addWidget(MakeButtonBox(this, {{BitBtnOk, QDialogButtonBox::AcceptRole}}));
  // With an average character width of 7 pixels the line length asks for 350; a size hint of 300
  // gives way to it, one of 400 wins.
  const int width = std::max(sizeHint().width(), kLineLength * fontMetrics().averageCharWidth());
  // Measured only now that the layout is complete: the wrapped paragraphs need their height at the
  // chosen width, not at the hinted one.
  resize(width, std::max(sizeHint().height(), heightForWidth(width)));
  KeepWhollyOnScreen(*this);
  // Accepting hides the dialog without deleting it, so it can be shown again.
  connect(BitBtnOk, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace karteo
