#pragma once
// Where the benchmark and every program it starts keep their files: a fresh folder, removed at
// the end, so no run touches the user's settings or sees another run's. The programs it starts
// reach neither the user's keychain nor any service: the service address points at a closed
// loopback port (the figures that need a service start their own fake).

#include <QTemporaryDir>

class BenchHome {
public:
    BenchHome();

private:
    QTemporaryDir folder;
};
