// The calculation parameters on a page: check boxes, spinners and radio groups bound to the main state by
// their names (CheckBox2 is params.CheckBox[ko::box::kPreferFrequent], UpDown12 is
// params.UpDown[ko::spin::kFrequentBand], ...).
#pragma once

#include <QObject>
#include <vector>

#include "OperationRunner.h"
#include "app/MainState.h"

class QButtonGroup;
class QEvent;
class QCheckBox;
class QSpinBox;
class QWidget;

class ParameterControls : public QObject {
    Q_OBJECT
public:
    // Binds every parameter control below `root`. A spinner names its edit box in the property "edit"; the
    // spinner's line edit gets that name, so the box is found under the name the settings and the language
    // files use.
    ParameterControls(QWidget* root, ko::MainState& state, OperationRunner& runner);

    // Copies the parameters into the controls without sending their change signals.
    void showState();

protected:
    // The coupling handlers of the spinners run when their arrows are pressed or released.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct CheckBoxControl {
        QCheckBox* box;
        int number;
    };
    struct SpinnerControl {
        QSpinBox* spinner;
        int number;
    };
    struct RadioGroupControl {
        QButtonGroup* group;
        int ko::Parameters::*index;
    };

    void bindCheckBox(QCheckBox* box, int number);
    void bindSpinner(QSpinBox* spinner, int number);
    // The group shows the parameter `index` and changes it through `set`.
    void bindRadioGroup(QWidget* root, const QString& name, int ko::Parameters::*index,
                        void (*set)(ko::MainState&, int));

    ko::MainState& state_;
    OperationRunner& runner_;
    std::vector<CheckBoxControl> checkBoxes_;
    std::vector<SpinnerControl> spinners_;
    std::vector<RadioGroupControl> radioGroups_;
};
