#include "app/dlok.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/app.h"
#include "app/help_topics.h"

namespace karteo {

namespace {

constexpr int kWindowWidth = 340;
constexpr int kOutputPixelSize = 19;

}  // namespace

QTextEdit* MakeMessageOutput(QWidget* parent, const QString& initialText) {
  auto* output = new QTextEdit(parent);
  output->setObjectName("Output");
  output->setReadOnly(true);
  output->setFrameShape(QFrame::NoFrame);
  output->setFocusPolicy(Qt::NoFocus);
  output->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  QPalette palette = output->palette();
  palette.setColor(QPalette::Base, Qt::yellow);
  palette.setColor(QPalette::Text, Qt::black);
  output->setPalette(palette);
  QFont font = output->font();
  font.setPixelSize(kOutputPixelSize);
  output->setFont(font);
  output->setPlainText(initialText);
  output->selectAll();
  output->setAlignment(Qt::AlignHCenter);
  output->moveCursor(QTextCursor::Start);
  return output;
}

void SetMessageText(QTextEdit* output, std::string_view text) {
  output->setPlainText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  // Centring applies per paragraph, so it has to be set on every line of the new text.
  output->selectAll();
  output->setAlignment(Qt::AlignHCenter);
  output->moveCursor(QTextCursor::Start);
}

TF_dlok::TF_dlok(App& app, QWidget* parent) : QDialog(parent), app_(app) {
  setObjectName("F_dlok");
  setWindowTitle("Hinweis");
  setModal(true);

  Output = MakeMessageOutput(this, "\nEin undefinierter Fehler\nist aufgetreten.");
  BitBtnOk = new QPushButton("OK", this);
  BitBtnOk->setObjectName("BitBtnOk");
  BitBtnOk->setDefault(true);
  BitBtnOk->setAutoDefault(true);
  SpeedButtonHelp = new QToolButton(this);
  SpeedButtonHelp->setObjectName("SpeedButtonHelp");
  SpeedButtonHelp->setText("?");
  SpeedButtonHelp->setAutoRaise(true);
  SpeedButtonHelp->setToolTip("Hilfe");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtnOk);
  buttons->addStretch();
  buttons->addWidget(SpeedButtonHelp);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Output, 1);
  layout->addLayout(buttons);

  connect(BitBtnOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(SpeedButtonHelp, &QToolButton::clicked, this,
          [this] { app_.ShowHelp(kHelpMessageWindow); });
  resize(kWindowWidth, baseHeight);
}

void TF_dlok::ShowMessage(std::string_view text, int extraHeight) {
  SetMessageText(Output, text);
  resize(width(), baseHeight + extraHeight);
  BitBtnOk->setFocus();
  exec();
}

}  // namespace karteo
