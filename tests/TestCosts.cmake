# Read by ctest once the test programs have listed their tests: the longest tests, with about
# the seconds each takes in the sanitizer pass on two cores. ctest -j starts the costliest
# first; a name that no longer exists is ignored.
set_tests_properties(TrainScript.AFullLineTravelsAndItsPassengersPayWhatTheCashShows
  PROPERTIES COST 60)
set_tests_properties(KillRestartTest.TwentyKillsAtRandomMomentsLoseAtMostTheAutosaveInterval
  PROPERTIES COST 35)
set_tests_properties(TrainCycleTest.LiveCatsAndPoolMissesStayBoundedOverAHundredTrips
  PROPERTIES COST 26)
set_tests_properties(
  TrainCycleTest.AFullLineRunsItsCycleAndTheCashRisesByExactlyWhatPassengersPaid
  PROPERTIES COST 21)
set_tests_properties(FormatDouble0ReferenceTest.* PROPERTIES COST 8)
set_tests_properties(
  TrainCycleTest.PassengersMadeHalfwayWithAFullQueueWaitAtTheirCarriageAndBoard
  PROPERTIES COST 7)
set_tests_properties(MetaScript.FinishingTheWorldClearsTheGameAndTheRatingIsAskedOnce
  PROPERTIES COST 6)
set_tests_properties(
  States/LineIncomeTest.TheFigureShownIsWhatTheRidersPayOverTenCycles/AFullLineWithAllRows
  States/LineIncomeTest.TheFigureShownIsWhatTheRidersPayOverTenCycles/WithResearch
  States/LineIncomeTest.TheFigureShownIsWhatTheRidersPayOverTenCycles/WithCeos
  States/LineIncomeTest.TheFigureShownIsWhatTheRidersPayOverTenCycles/WithTheCrewMember
  States/LineIncomeTest.TheFigureShownIsWhatTheRidersPayOverTenCycles/WithATimedBoost
  PROPERTIES COST 20)
