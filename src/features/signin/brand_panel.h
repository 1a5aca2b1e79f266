#pragma once
// The brand side of the wide sign-in screen.

#include <QWidget>

class ProviderContainer;

class BrandPanel final : public QWidget {
    Q_OBJECT
public:
    explicit BrandPanel(ProviderContainer &container, QWidget *parent = nullptr);
};
