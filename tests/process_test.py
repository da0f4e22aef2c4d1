"""The real process, seen from outside. ctest runs Linux, Wine32 or Wine64 in the build folder."""

import fcntl
import os
import re
import resource
import select
import signal
import subprocess
import sys
import tempfile
import termios
import unittest

TIME_LIMIT = 20  # seconds, for any one wait

WRITES = [
    text.encode()
    for text in ["Среди чисел: 5", ", 13", " максимальное - 13\n"]
    + ["Среди чисел: 7", ", 3", ", -2", ", 14", ", 0", ", -8", ", -5", " максимальное - 14\n"]
]
OUTPUT = b"".join(WRITES)


def wait_until_readable(file):
    if not select.select([file], [], [], TIME_LIMIT)[0]:
        raise TimeoutError("the program wrote nothing")


def read_all(file):
    """Returns what each read gave, up to the end of a pipe or terminal."""
    chunks = []
    while True:
        wait_until_readable(file)
        try:
            chunk = file.read(4096)
        except OSError:  # This is how a terminal ends.
            return chunks
        if not chunk:
            return chunks
        chunks.append(chunk)


def take_terminal():
    fcntl.ioctl(0, termios.TIOCSCTTY, 0)


def show_unread_errors(process):
    """Shows what a test that failed early didn't get to, such as why Wine started no program."""
    if not process.stderr.closed:
        os.set_blocking(process.stderr.fileno(), False)
        if errors := process.stderr.read():
            print("\nIts standard error:", errors.decode(errors="replace"), file=sys.stderr)


class EveryBuild:
    """What holds for every build. A subclass says in `command` how to start a program."""

    maxDiff = None

    def open_pair(self, descriptors):
        return [
            self.enterContext(open(descriptor, mode, buffering=0))
            for descriptor, mode in zip(descriptors, ["rb", "wb"])
        ]

    def start(self, *arguments, program="maximum", prepare=lambda: None, env=(), **streams):
        def prepare_child():
            # Whatever started the tests may have left these ignored.
            for number in signal.SIGINT, signal.SIGQUIT, signal.SIGHUP:
                signal.signal(number, signal.SIG_DFL)
            prepare()

        process = subprocess.Popen(
            [*self.command(program), *arguments],
            **{"stdin": subprocess.DEVNULL, "stderr": subprocess.PIPE, **streams},
            env={**os.environ, **dict(env)},
            preexec_fn=prepare_child,
            start_new_session=True,
        )
        self.enterContext(process)
        self.addCleanup(process.kill)
        self.addCleanup(show_unread_errors, process)
        return process

    def start_held(self, *arguments, **options):
        """Starts a program and returns once it is held in mid-line, after its first write.

        Its output is a pipe that keeps writes apart and has room for only one.
        """
        reader, writer = self.open_pair(os.pipe2(os.O_DIRECT))
        fcntl.fcntl(writer, fcntl.F_SETPIPE_SZ, resource.getpagesize())
        process = self.start(*arguments, stdout=writer, **options)
        writer.close()
        wait_until_readable(reader)
        return process, reader

    def assert_ends(self, process, status, errors=b""):
        written = process.communicate(timeout=TIME_LIMIT)[1]
        self.assertEqual((process.returncode, written), (status, errors))

    def test_prints_both_lines_one_write_at_a_time(self):
        process, output = self.start_held()
        writes = read_all(output)
        self.assertEqual(writes, WRITES)
        self.assertEqual((len(writes), sum(map(len, writes))), (11, 136))
        self.assert_ends(process, 0)

    def test_ignores_arguments_environment_and_input(self):
        with tempfile.TemporaryFile(buffering=0) as numbers:
            numbers.write(b"99\n")
            numbers.seek(0)
            process, output = self.start_held("--help", "99", stdin=numbers, env={"LC_ALL": "C"})
            self.assertEqual(read_all(output), WRITES)
            self.assert_ends(process, 0)
            self.assertEqual(numbers.tell(), 0)

    def test_ends_quietly_with_0_when_output_cannot_be_written(self):
        reader, abandoned = self.open_pair(os.pipe())
        reader.close()
        cases = {
            "closed": {"prepare": lambda: os.close(1)},
            "read-only": {"stdout": self.enterContext(open(os.devnull, "rb"))},
            "full": {"stdout": self.enterContext(open("/dev/full", "wb"))},
            "without a reader": {"stdout": abandoned},
        }
        for name, options in cases.items():
            with self.subTest(name):
                self.assert_ends(self.start(**options), 0)

    def test_a_fatal_failure_names_its_cause_and_ends_with_2(self):
        cases = {
            "memory": b"out of memory",
            "exception": b"something went badly wrong",
            "unknown": b"unknown exception",
            "terminate": b"std::terminate was called",
        }
        for failure, cause in cases.items():
            with self.subTest(failure):
                process, output = self.start_held(program="failing_main", env={"FAILURE": failure})
                self.assert_ends(process, 2, b"fatal error: " + cause + b"\n")
                self.assertEqual(read_all(output), [b"before"])


class CtrlC:
    """For the builds that can be interrupted under test: all but Wine32."""

    def test_ctrl_c_at_the_terminal_ends_it_in_mid_line_with_2(self):
        screen, terminal = self.open_pair(os.openpty())
        process, output = self.start_held(stdin=terminal, prepare=take_terminal)
        os.write(screen.fileno(), b"\x03")
        self.assert_ends(process, 2)
        self.assertEqual(read_all(output), WRITES[:1])


class WindowsConsole:
    """For both Windows builds."""

    def test_a_console_shows_cyrillic(self):
        screen, terminal = self.open_pair(os.openpty())
        termios.tcsetwinsize(terminal, (24, 80))
        process = self.start(stdin=terminal, stdout=terminal, prepare=take_terminal)
        terminal.close()
        drawn = b"".join(read_all(screen))
        self.assert_ends(process, 0)
        # Wine adds escape sequences and carriage returns, and draws some blanks as cursor moves.
        shown = re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]|\r", b"", drawn.replace(b"\x1b[1C", b" "))
        self.assertEqual(shown.decode(), OUTPUT.decode())


class Linux(EveryBuild, CtrlC, unittest.TestCase):
    def command(self, program):
        return [f"./{program}"]

    def test_ends_quietly_with_0_when_output_is_cut_short(self):
        with tempfile.TemporaryFile() as file:
            process = self.start(
                stdout=file, prepare=lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (40, 40))
            )
            self.assert_ends(process, 0)
            file.seek(0)
            self.assertEqual(file.read(), OUTPUT[:40])

    def test_sigquit_ends_it_with_2_and_other_signals_keep_their_defaults(self):
        cases = {signal.SIGQUIT: 2, signal.SIGTERM: -signal.SIGTERM, signal.SIGHUP: -signal.SIGHUP}
        for number, status in cases.items():
            with self.subTest(number.name):
                process, output = self.start_held()
                process.send_signal(number)
                self.assert_ends(process, status)
                self.assertEqual(read_all(output), WRITES[:1])

    def test_an_interrupt_that_the_parent_ignores_stays_ignored(self):
        for number in signal.SIGINT, signal.SIGQUIT:
            with self.subTest(number.name):
                process, output = self.start_held(
                    prepare=lambda: signal.signal(number, signal.SIG_IGN)
                )
                process.send_signal(number)
                self.assertEqual(read_all(output), WRITES)
                self.assert_ends(process, 0)


class Wine32(EveryBuild, WindowsConsole, unittest.TestCase):
    """Runs under qemu, because some kernels start no 32-bit program.

    Ctrl-C and Ctrl-Break are left to Wine64: their handler ends the process from a second thread,
    which under qemu fails even in a tiny program.
    """

    def command(self, program):
        root = os.environ["WINE32_ROOT"]
        return [
            "qemu-i386",
            *("-R", "0x7fff0000"),  # Or Wine spends most of a minute probing the address space.
            *("-L", root),  # Absolute paths are looked for in here first.
            *("-E", "LD_LIBRARY_PATH=/lib/i386-linux-gnu"),
            *("-E", "WINELOADERNOEXEC=1"),  # Or the loader restarts itself, outside qemu.
            f"{root}/usr/lib/wine/wine",
            f"./{program}.exe",
        ]


class Wine64(EveryBuild, CtrlC, WindowsConsole, unittest.TestCase):
    def command(self, program):
        return ["wine", f"./{program}.exe"]

    def test_ctrl_break_ends_it_with_2_and_other_events_get_the_default_handling(self):
        # Wine's default handling ends the process with status 0.
        for name, event, status in ("Ctrl-Break", "1", 2), ("close", "2", 0):
            with self.subTest(name):
                process, output = self.start_held(
                    event, "maximum.exe", program="windows_console_event", stdin=subprocess.PIPE
                )
                process.stdin.write(b"\n")
                self.assert_ends(process, status)
                self.assertEqual(read_all(output), WRITES[:1])


if __name__ == "__main__":
    unittest.main(verbosity=2)
