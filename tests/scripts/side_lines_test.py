"""CI's side lines (.ci/side-lines) in a shell of their own, on steps of a few seconds: a hang is taken by a log that
stops growing once the main line waits, never by how long a line takes, and a raised line has the main line's share."""

import os
import pathlib
import subprocess
import tempfile
import textwrap
import unittest

SIDE_LINES = pathlib.Path(__file__).resolve().parents[2] / ".ci" / "side-lines"

# Steps by the side. Each says a line twice a second for as many lines as it's given, or falls silent, or fails.
TALKS = "for ((i = 0; i < $0; ++i)); do echo $i; sleep 0.5; done"
SILENT = "echo started; sleep $0"


class SideLinesTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = pathlib.Path(folder.name)

    def run_ci(self, script, quiet=4):
        """Runs `script` as .ci/run would, with lines taken to hang after `quiet` seconds of silence."""
        text = f"set -euo pipefail\nsource {SIDE_LINES}\nside_quiet={quiet}\nside_poll=0.2\n" + textwrap.dedent(script)
        return subprocess.run(["bash", "-c", text], cwd=self.folder, text=True, capture_output=True, timeout=60)

    def test_a_line_is_taken_to_hang_by_its_silence_after_the_raise_and_not_by_its_time(self):
        cases = [
            # Talks for more than twice the silence that ends a line.
            ("talks on", f"by_the_side talker bash -c '{TALKS}' 20\nraise_side_lines\nwait_for talker", 0, None),
            # Silent before the raise for longer than that, as a line starved by the main line is: it isn't watched
            # then, and ends soon after.
            ("starved before the raise",
             f"by_the_side starved bash -c '{SILENT}' 6\nsleep 5\nraise_side_lines\nwait_for starved", 0, None),
            ("falls silent", f"by_the_side mute bash -c '{SILENT}' 40\nraise_side_lines\nwait_for mute", 1,
             ("started\n", "The mute step wrote nothing for 4 s, and was taken to hang; its log is above.\n")),
            # Another line than the one waited for hangs meanwhile.
            ("another falls silent",
             f"by_the_side talker bash -c '{TALKS}' 60\nby_the_side mute bash -c '{SILENT}' 40\n"
             "raise_side_lines\nwait_for talker",
             1, ("started\n", "The mute step wrote nothing for 4 s, and was taken to hang; its log is above.\n")),
            ("fails", "by_the_side failing bash -c 'echo broke; exit 3'\nraise_side_lines\nwait_for failing", 1,
             ("broke\n", "The failing step failed; its log is above.\n")),
        ]
        for name, script, status, said in cases:
            with self.subTest(name):
                result = self.run_ci(script)
                self.assertEqual(result.returncode, status, result.stdout + result.stderr)
                if said:
                    # The line's log, then why CI fails.
                    log, why = said
                    self.assertIn(log, result.stdout)
                    self.assertTrue(result.stdout.endswith(why), result.stdout)

    def test_a_line_taken_to_hang_is_ended_whole(self):
        pids = self.folder / "pids"
        result = self.run_ci(f"by_the_side mute bash -c 'sleep 40 & echo $! >{pids}; wait'\nraise_side_lines\n"
                             "wait_for mute")
        self.assertEqual(result.returncode, 1, result.stdout)
        (child,) = pids.read_text().split()
        # Gone, or dead and not yet collected.
        stat = pathlib.Path(f"/proc/{child}/stat")
        self.assertTrue(not stat.exists() or stat.read_text().rsplit(")", 1)[1].split()[0] == "Z",
                        "the step's child runs on")

    @unittest.skipUnless(os.geteuid() == 0, "raising a priority needs the right to, which CI has as root")
    def test_a_raised_line_has_the_main_lines_share_and_so_has_what_it_starts(self):
        # Each line's shell says its niceness and its group's before the raise, then starts new processes after it.
        # Niceness is relative to the main line's, which is the test's own.
        mine = os.nice(0)
        for start, niceness in [("by_the_side", str(min(mine + 10, 19))), ("by_the_side_raised", str(mine))]:
            with self.subTest(start):
                self.setUp()
                said, raised = self.folder / "said", self.folder / "raised"
                tell = f"{{ nice; cat /proc/self/autogroup; }} >>{said}"
                step = f"{tell}; until [[ -e {raised} ]]; do sleep 0.1; done; {tell}"
                result = self.run_ci(f"{start} line bash -c '{step}'\n"
                                     f"until [[ $(wc -l 2>/dev/null <{said}) == 2 ]]; do sleep 0.1; done\n"
                                     f"raise_side_lines\ntouch {raised}\nwait_for line")
                self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
                before_nice, before_group, after_nice, after_group = said.read_text().splitlines()
                self.assertEqual((before_nice, after_nice), (niceness, str(mine)))
                self.assertTrue(before_group.endswith(f" nice {niceness}") and after_group.endswith(f" nice {mine}"),
                                (before_group, after_group))

if __name__ == "__main__":
    unittest.main()
