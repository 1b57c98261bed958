#pragma once

#include "platform/display/DisplayObject.h"
#include "utils/NativePicker.h"
#include "vos/NewsFilterVO.h"

namespace velmora {

class SpinnerList;
class TextField;

/// The bar that names the month in force and opens the month chooser: the picker on a phone, a drawn list on
/// the desktop. It only reports a choice; its owner applies it and hands back the label to show.
class Filter : public DisplayObject
{
public:
    /// `callback` gets the position, counted from 0, of every confirmed entry.
    explicit Filter(std::function<void(int position)> callback);

    /// The chooser does not open until it has entries.
    void setData(const std::vector<FilterDataVO>& entries);
    void updateCurrentFilter(const QString& label);

private:
    void buildDesktopChooser();
    void openChooser();
    void confirm(int position);

    std::function<void(int)> m_callback;
    QStringList m_labels;
    int m_selectedMonthIndex = 0;
    TextField* m_showingLabel;
    NativePicker m_nativePicker;
    /// Both are null on a phone.
    DisplayObject* m_desktopChooser = nullptr;
    SpinnerList* m_desktopMonthList = nullptr;
};

} // namespace velmora
