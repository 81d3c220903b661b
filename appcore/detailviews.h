#pragma once

// Opens the views above the page strip: the detail view of an element and
// the two editors. Each view exists once, made by incubation before the GUI
// was built; opening one fills it, binds it and has the runtime view push it.

#include "appcore_global.h"

#include <QString>
#include <QStringList>
#include <QVariant>

class AppCore;
class QObject;

class APPCORE_EXPORT DetailViews
{
public:
    explicit DetailViews(AppCore& app);
    ~DetailViews();

    // The component of the detail view for an element type and sub-view
    // (exact, case-sensitive), or null when that pair opens nothing.
    static const char* detailViewFile(int typeId, const QString& subview);

    void showDetailView(const QVariant& elementPointer, const QString& subview, const QStringList& parameters);

private:
    AppCore& m_app;
};
