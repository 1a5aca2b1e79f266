#pragma once
// The brand pieces of the sign-in screen: the blue pane of the wide layout, the phone layout's
// headline and its demo link.

#include <QWidget>

class ProviderContainer;

class BrandPanel final : public QWidget {
    Q_OBJECT
public:
    explicit BrandPanel(ProviderContainer &container, QWidget *parent = nullptr);
};

class PhoneHeadline final : public QWidget {
    Q_OBJECT
public:
    explicit PhoneHeadline(QWidget *parent = nullptr);
};

class DemoLink final : public QWidget {
    Q_OBJECT
public:
    explicit DemoLink(ProviderContainer &container, QWidget *parent = nullptr);
};
