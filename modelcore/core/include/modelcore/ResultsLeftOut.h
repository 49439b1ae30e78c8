#pragma once

// While one lives, the project's element writers leave out the results a project file carries beside
// the model (the areas' level textures, a group's polar pattern and vertical planes), for a reader that
// compares what the results are made from and has no use for writing them. Not locked: the model's one
// thread.
class ResultsLeftOut {
public:
    ResultsLeftOut();
    ~ResultsLeftOut();
    ResultsLeftOut(const ResultsLeftOut&) = delete;
    ResultsLeftOut& operator=(const ResultsLeftOut&) = delete;

    // Whether the writers leave the results out now.
    static bool now();
};
