// SPDX-License-Identifier: MIT
// A plugin module in the program folder, loaded the first time its factory is
// asked for and only then. The player, the history and the Progress window
// keep Qt Multimedia, Qt SQL and Qt Charts in modules of their own this way,
// so the program starts without them. A module is never unloaded: what its
// factory makes lives until the program ends. One that could not be loaded
// is not tried again; errorString() keeps why.
#pragma once

#include <QDir>
#include <QPluginLoader>
#include <QString>

#include <utility>

template <typename Factory>
class PluginModule {
public:
    // `name` without the "lib" and the suffix: QPluginLoader adds the
    // platform's.
    PluginModule(QString folder, QString name) : folder(std::move(folder)), name(std::move(name)) {}

    // Loads the module on the first call; nullptr when it could not be loaded.
    Factory *factory()
    {
        if (!tried) {
            tried = true;
            QPluginLoader module(QDir(folder).filePath(name));
            loaded = qobject_cast<Factory *>(module.instance());
            if (!loaded)
                problem = module.errorString();
        }
        return loaded;
    }

    // Whether factory() has been called, loaded or not.
    bool isTried() const { return tried; }
    // Why the module could not be loaded; empty while it is loaded or untried.
    QString errorString() const { return problem; }

private:
    QString folder;
    QString name;
    bool tried = false;
    Factory *loaded = nullptr;
    QString problem;
};
