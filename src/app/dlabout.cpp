#include "app/dlabout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt_icons.h"

#ifndef KARTEO_VERSION
#define KARTEO_VERSION "0.1"
#endif

namespace karteo {

TF_dlabout::TF_dlabout(QWidget* parent) : QDialog(parent) {
  setObjectName("F_dlabout");
  setWindowTitle("About");
  setModal(true);

  auto* logo = new QLabel(this);
  logo->setPixmap(ApplicationIcon().pixmap(QSize(64, 64), devicePixelRatioF()));
  LabelTitle = new QLabel("<b style='font-size:18pt'>Karteo</b><br>Hypertext-Lernprogramm", this);
  LabelTitle->setObjectName("LabelTitle");
  LabelVersion = new QLabel(QString("Version %1").arg(KARTEO_VERSION), this);
  LabelVersion->setObjectName("LabelVersion");
  LabelText = new QLabel(
      "Lernen mit Karteikarten: Karteo merkt sich jede Antwort,\n"
      "sagt voraus, wie lange Sie eine Karte behalten,\n"
      "und legt Ihnen immer die Karte vor, die es am nötigsten hat.\n\n"
      "Karten können Text, Bilder, Klänge, Videos und Verweise\n"
      "auf andere Karten enthalten.",
      this);
  LabelText->setObjectName("LabelText");
  BitBtnOk = new QPushButton("OK", this);
  BitBtnOk->setObjectName("BitBtnOk");
  BitBtnOk->setDefault(true);

  auto* head = new QHBoxLayout;
  head->addWidget(logo);
  head->addWidget(LabelTitle, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtnOk);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addWidget(LabelVersion);
  layout->addWidget(LabelText);
  layout->addLayout(buttons);
  connect(BitBtnOk, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace karteo
