# Read by ctest once the test programs have listed their tests: the longest tests, with about
# the seconds each takes in the sanitizer pass. ctest -j starts the costliest first; a name
# that no longer exists is ignored.
set_tests_properties(TrainScript.AFullLineTravelsAndItsPassengersPayWhatTheCashShows
  PROPERTIES COST 66)
set_tests_properties(KillRestartTest.TwentyKillsAtRandomMomentsLoseAtMostTheAutosaveInterval
  PROPERTIES COST 38)
set_tests_properties(TrainCycleTest.LiveCatsAndPoolMissesStayBoundedOverAHundredTrips
  PROPERTIES COST 38)
set_tests_properties(
  TrainCycleTest.AFullLineRunsItsCycleAndTheCashRisesByExactlyWhatPassengersPaid
  PROPERTIES COST 21)
set_tests_properties(
  TrainCycleTest.PassengersMadeHalfwayWithAFullQueueWaitAtTheirCarriageAndBoard
  PROPERTIES COST 11)
