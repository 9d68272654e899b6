#include "client/uLogin.h"
#include "ui_uLogin.h"

#include "client/Uexam.h"
#include "platform/ui/application.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/skin.h"

using namespace Qt::StringLiterals;

QPointer<Tfmlogin> fmlogin;

Tfmlogin::Tfmlogin()
    : TForm(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , ui(std::make_unique<Ui_fmlogin>())
{
    new TSkinData(u"SkinData1"_s, this);
    QApplication::setWindowIcon(QIcon(u":/client/images/icon.png"_s));

    ui->setupUi(this);
    // The file has twice these pixels, to stay sharp on a scaled desktop.
    const QIcon picture(u":/client/images/login.png"_s);
    ui->Image1->setPixmap(picture.pixmap(QSize(160, 348), devicePixelRatio()));
    centreOnScreen(*this);

    connect(ui->BitBtn1, &QPushButton::clicked, this, guarded(&Tfmlogin::BitBtn1Click, this));
    connect(ui->BitBtn2, &QPushButton::clicked, this, guarded(&Tfmlogin::BitBtn2Click, this));
    connect(ui->Edit1, &QLineEdit::returnPressed, this, guarded(&Tfmlogin::Edit1KeyPress, this));
    connect(ui->Edit2, &QLineEdit::returnPressed, this, guarded(&Tfmlogin::Edit2KeyPress, this));
}

Tfmlogin::~Tfmlogin() = default;

QString Tfmlogin::ticketNumber() const
{
    return ui->Edit1->text();
}

QString Tfmlogin::examineeName() const
{
    return ui->Label4->text();
}

void Tfmlogin::BitBtn1Click()
{
    if (fmexam)
        return;
    Application->CreateForm(fmexam);
    fmexam->ShowModal();
    Close();
}

void Tfmlogin::BitBtn2Click()
{
    ui->Edit1->clear();
    Close();
}

void Tfmlogin::Edit1KeyPress()
{
    ui->Edit2->setFocus(Qt::TabFocusReason);
}

void Tfmlogin::Edit2KeyPress()
{
    ui->BitBtn1->setFocus(Qt::TabFocusReason);
}
