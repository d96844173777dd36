// The dialogs the program entry makes once and the pages share.
#pragma once

class ImportForm;
class TForm3;

// Null where the program entry made none; the page then makes its own for the one use.
class SharedDialogs {
public:
    virtual TForm3* entryDialog() = 0;       // the manual entry of a drawing
    virtual ImportForm* importDialog() = 0;  // the import of a drawings file

protected:
    ~SharedDialogs() = default;
};
